#pragma once
// Holds every car spawner of the scene (one per station and service object), the shared car
// templates, and passes boost changes (speed trails, VIP cars, advert readiness) to the spawners.
#include <vector>

#include "game/framework/LBehaviour.h"

namespace engine {
class GameObject;
}
class CarGeneratorChild;

class CarGenerator : public GoController {
public:
    void awake() override;
    void onDestroy() override;

    void ShowTrail();
    void HideTrail();
    void GetVip();
    void UpdateRewardState();
    CarGeneratorChild* At(int station, int objectsid) const;

    std::vector<engine::GameObject*> levelCarTemplates;
    std::vector<engine::GameObject*> itemLevelCarTemplates;
    std::vector<engine::GameObject*> coinCarTemplates;
    std::vector<engine::GameObject*> researchCarTemplates;
    std::vector<std::vector<CarGeneratorChild*>> generatorList;
};
