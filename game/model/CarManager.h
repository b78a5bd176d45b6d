#pragma once
// Owns the three daily cars won through the seven-day sign-in; they are shared by every station.
// Stored as JSON under "CarsJsonKey".
#include <vector>

#include "game/framework/LBehaviour.h"
#include "game/model/CarClass.h"

class CarManager : public GoController {
public:
    void awake() override;

    static int UnLockCarCount();
    static void InitDailyCar();
    static void SaveCars();
    static void LoadCars();

    static inline std::vector<CarRef> dailycarList;
    static void ResetStatics() { dailycarList.clear(); }
};
