#pragma once
// The level layouts of every service object: each object is drawn as the layout of its building
// level, which holds its bays. Index (station, objectsid) addresses the same object as the
// spawners and the parking areas.
#include <string>
#include <vector>

#include "game/framework/LBehaviour.h"

namespace engine {
class GameObject;
class Spline;
class Transform;
}  // namespace engine
class CarBehaviour;
class GameController;
class LevelBehaviour;
class ObjectsClass;
class StationClass;
class WashBehaviour;

class LevelControllerChild : public LBehaviour {
public:
    void GetCompontents() override;
    void Init() override;
    void ActiveCurrentLevel();
    // The building site over a locked object stays exactly while the object is locked.
    void ShowLockCover();

    int stationindex = 0;
    int objectsid = 0;
    StationClass* station = nullptr;
    ObjectsClass* objects = nullptr;
    GameController* gameController = nullptr;
    engine::Spline* enterSpline = nullptr;
    std::vector<LevelBehaviour*> levels;
    LevelBehaviour* currentLevel = nullptr;
    engine::GameObject* lockCover = nullptr;  // optional scenery: "LockCover" under the object
};

class LevelController : public GoController {
public:
    void awake() override;
    void onDestroy() override;
    LevelControllerChild* At(int station, int objectsid) const;

    std::vector<std::vector<LevelControllerChild*>> levelList;
};

// One level layout of a service object: its bays and their path chains, and the free bays with
// the longest-free first.
class LevelBehaviour : public engine::Component {
public:
    virtual std::vector<engine::Transform*> GetActiveWash();
    void awake() override;  // the creation step
    virtual void ShowLevel(int index, int objectsid);
    virtual void RemoveWash(WashBehaviour* wash);
    virtual void AddWash(WashBehaviour* wash);
    virtual void GetCar(CarBehaviour* car);
    bool WashIsEmpty() const { return !emptyList.empty(); }

    int stationindex = 0;
    int objectsid = 0;
    std::vector<std::vector<engine::Spline*>> splinesList;
    std::vector<WashBehaviour*> emptyList;
    int fullCount = 0;

protected:
    virtual void CreationStep();
};

// The casino's layout: no bays, only its sign.
class GamblingLevelBehaviour : public LevelBehaviour {
public:
    std::vector<engine::Transform*> GetActiveWash() override;
    void ShowLevel(int index, int objectsid) override;

protected:
    void CreationStep() override {}
};
