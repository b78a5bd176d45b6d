#pragma once
// The parking areas of the wash and fuel objects: cars that reach the parking trigger while every
// bay is busy wait here, and leave for a bay in arrival order.
#include <vector>

#include <glm/glm.hpp>

#include "game/framework/LBehaviour.h"

namespace engine {
class TextMesh;
}
class CarBehaviour;
class GameController;
class ObjectsClass;
class StationClass;

class ParkControllerChild : public LBehaviour {
public:
    static constexpr int Places = 4;

    void GetCompontents() override;
    void Init() override;
    bool canpark() const { return static_cast<int>(carList.size()) < Places; }
    void ParkIn(CarBehaviour* car);
    void ParkOut();
    // A car destroyed while parked leaves the lot.
    void Forget(CarBehaviour* car);
    void UpdateText() {}

    int stationindex = 0;
    int objectsid = 0;
    StationClass* station = nullptr;
    ObjectsClass* objects = nullptr;
    GameController* gameController = nullptr;
    engine::TextMesh* parkCapacityText = nullptr;
    std::vector<CarBehaviour*> carList;
};

class ParkController : public GoController {
public:
    void awake() override;
    void onDestroy() override;
    ParkControllerChild* At(int station, int objectsid) const;

    std::vector<std::vector<ParkControllerChild*>> parkList;
};

// The tap target of a parking area: a short tap opens the object's upgrade panel, or opens the
// casino for free once the level allows; a press held long or dragged (the camera moves) does not.
class ParkCursorBehaviour : public engine::Component {
public:
    ENGINE_CLONEABLE(ParkCursorBehaviour)
    static constexpr float TapPixels = 10.0f;
    static constexpr float TapSeconds = 0.2f;

    bool receivesPointer() const override { return true; }
    void onPointerDown() override;
    void onPointerUp() override;
    void update() override;
    void OnTap();

    int objectsid = 0;
    bool down = false;
    glm::vec2 downPos{0.0f};
    float downTimer = 0.0f;
};

// The tap target over a locked object: leads the player to open it once the level allows.
class UnLockColliderBehaviour : public engine::Component {
public:
    ENGINE_CLONEABLE(UnLockColliderBehaviour)
    bool receivesPointer() const override { return true; }
    void onPointerClick() override;

    int objectsid = 0;
};
