#pragma once
// A sensible player for headless runs and balancing: levels up when the bar is full, buys the
// cheapest useful upgrade it can afford, opens objects and stations as their levels come, and
// claims cars. It acts through the same operations the panels call, twice a second of game time,
// and like a player it turns to the wash or the pumps it is spending on (at most twice a minute).
#include "engine/core/Component.h"

class StationClass;

class Bot : public engine::Component {
public:
    static constexpr double ThinkSeconds = 0.5;
    static constexpr double ViewDwellSeconds = 30.0;

    void start() override;
    void Think();

    int levelUps = 0;
    int purchases = 0;
    int claims = 0;

private:
    void LevelUpWhenFull();
    void OpenObjects(StationClass& station);
    void EnterNewStation();
    void ClaimCars(StationClass& station);
    // Buys the cheapest upgrade that adds income or speed; false when none is affordable.
    bool BuyCheapestUpgrade(StationClass& station);
    // Switches the bottom bar's tab to the wash (0) or the pumps (1).
    void LookAt(int objectsid);

    int boughtFor_ = -1;  // the object of the last purchase; -1 for the casino or none
    double lastViewChange_ = -ViewDwellSeconds;
};
