#pragma once
// The car spawner of one service object: creates cars at the object's spawn point at the upgraded
// car frequency, chooses which car arrives (a collection car, a daily car, a VIP car or a
// boost-offer car), and keeps the object's queues.
#include <string>
#include <vector>

#include "game/framework/LBehaviour.h"
#include "game/model/CarClass.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine
class CarBehaviour;
class CarManager;
class CreateCarBehaviour;
class GameController;
class LevelController;
class ObjectsClass;
class ParkController;
class StationClass;

class CarGeneratorChild : public LBehaviour {
public:
    static constexpr int LineLength = 4;  // admitted cars that fit between entrance and bays
    // How far along the entrance road the first car of a fresh scene starts (world units).
    static constexpr float FirstCarAhead = 250.0f;

    void awake() override;
    void GetCompontents() override;
    void Init() override;
    void update() override;

    bool canmovetopark() const { return static_cast<int>(lineCarList.size()) < LineLength; }
    void UpdateText();
    void CreateCar();
    void AddLineCar(CarBehaviour* car);
    void RemoveLineCar(CarBehaviour* car);
    void AddToWash(CarBehaviour* car);
    void RemoveWash(CarBehaviour* car);
    void RemoveCar(CarBehaviour* car);
    void ClearWash();
    void ShowTrail();
    void HideTrail();
    void UpdateRewardState();
    bool CreateFinger();
    // The queue limit: line capacity plus the four places of the line.
    int QueueLimit() const;

    engine::TextMesh* parkCapacityText = nullptr;
    int stationindex = 0;
    int objectsid = 0;
    StationClass* station = nullptr;
    ObjectsClass* objects = nullptr;
    std::vector<engine::GameObject*> dailyCarTemplates;
    CarManager* carmanager = nullptr;
    std::vector<engine::GameObject*> vipTemplates;
    std::vector<engine::GameObject*> buffTemplates;
    int buffindex = 0;
    float buffcartimer = 50.0f;
    int vipCount = 0;
    CreateCarBehaviour* createCarBehaviour = nullptr;
    GameController* gameController = nullptr;
    ParkController* parkController = nullptr;
    LevelController* levelController = nullptr;
    float createTimer = 0.0f;

private:
    int carsMade_ = 0;

public:
    std::vector<CarBehaviour*> carList;
    std::vector<CarBehaviour*> waitCarList;
    std::vector<CarBehaviour*> lineCarList;
    std::vector<CarBehaviour*> washCarList;
    CarBehaviour* enterWaitCar = nullptr;

private:
    engine::GameObject* ChooseTemplate(CarRef& rcar);
    std::string RollBoostOffer(engine::GameObject*& templ);
    std::string scenePrefix() const;
};
