#pragma once
// One customer car: drives its chain of paths (entrance, then its bay's), stops behind the car
// ahead, is admitted at the entrance or held there, parks when no bay is free, is served, pays
// coins and experience, and leaves the scene at the end of its last path. A tap starts the
// car's boost offer or gives it a short speed burst.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "game/framework/BigInteger.h"
#include "game/framework/LBehaviour.h"
#include "game/model/CarClass.h"
#include "game/scene/CarState.h"

namespace engine {
class GameObject;
class MeshRenderer;
class ParticleEmitter;
class Spline;
class SplineFollower;
}  // namespace engine
class CarGeneratorChild;
class LevelBehaviour;
class ObjectsClass;
class ParkControllerChild;
class StationClass;
class StopDisplay;
class WashBehaviour;

class CarBehaviour : public LBehaviour {
public:
    ENGINE_CLONEABLE(CarBehaviour)
    CarBehaviour() = default;
    // A copy keeps the template's authored values (vip, earningOffset, buffState, offer icon path).
    CarBehaviour(const CarBehaviour& other);

    static constexpr float MaxPathSpeed = 70.0f;
    static constexpr float BlockingRay = 15.0f;

    CarBehaviour& InitCar(std::vector<engine::Spline*> splinelist, CarGeneratorChild* generatorChild,
                          CarRef rcar);
    // Puts a new car `distance` units along its first path (the first car of a fresh scene drives
    // in from just outside the view instead of the far end of the road).
    void StartAhead(float distance);
    // Particles a second of each jet of the speed trail (a tap's burst, the speed boost).
    static constexpr float TrailRate = 90.0f;
    void GetSplines(const std::vector<engine::Spline*>& splines);
    void OnReachEnd();
    void WaitToMove();
    void ParkToWash(LevelBehaviour* level);
    void WaitInPark();
    void AddLineCar();
    void RemoveLineCar();
    void CarWashStart();
    void CarWashOver();
    void StartGas(engine::GameObject* pos);
    void SatrtGam(engine::GameObject* pos);
    void GetEarning(bool exp);
    void GetTicket();
    void CheckVideoNoTimer();
    void ChangeState();
    void ShowTrail();
    void HideTrail();
    // Hides and gives back the stop's progress display, if any.
    void HideStopDisplay() { ReleaseDisplay(); }
    // The length of a fuel or casino stop at the object's speed level, in seconds.
    static float StopSeconds(int speedLevel);
    // The parking lot and the bay that list the car besides its spawner; a destroyed car leaves
    // them all, however it went.
    void EnterLot(ParkControllerChild* lot);
    void EnterBay(WashBehaviour* bay);

    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onPointerDown() override;
    void onDisable() override;
    void onDestroy() override;
    bool receivesPointer() const override { return true; }

    int stationindex = 0;
    int objectsid = 0;
    StationClass* station = nullptr;
    ObjectsClass* objects = nullptr;
    CarGeneratorChild* generator = nullptr;
    CarRef carclass;
    bool tutorial = false;
    float earningOffset = 1.0f;
    bool vip = false;
    BuffState buffState = BuffState::Vip;
    std::string sessionId;
    CarState carState = CarState::Move;
    std::vector<engine::Spline*> splineList;
    int splineindex = 0;
    engine::SplineFollower* splineController = nullptr;
    engine::GameObject* render = nullptr;
    bool line = false;
    bool park = false;
    bool casino = false;
    bool gas = false;
    float maxgastimer = 0.0f;
    float gastimer = 0.0f;
    StopDisplay* gasEffectUI = nullptr;
    float speedoffset = 1.0f;
    engine::MeshRenderer* meshrender = nullptr;  // the dirt overlay
    std::vector<engine::ParticleEmitter*> trailFires;
    engine::GameObject* trailSmoke = nullptr;
    engine::GameObject* starSpark = nullptr;
    engine::GameObject* buffeffect = nullptr;
    std::string buffeffectPath;  // where the offer icon sits below the car, set on boost templates
    double bornAt = 0.0;         // game time the car was made (for the stuck-car check of test runs)

private:
    void PathStep();
    void FindBodyParts();
    void ReleaseDisplay();
    void TakeDisplay(int kind, engine::GameObject* follow);
    void PulseBody();
    void ShowPayment(const BigInteger& amount, bool withEffect);
    bool BlockedAhead() const;
    void PlaceBody(float turnStep);
    void EndBurst();
    void LeaveEveryList();

    // What the body's last turn was made of, compared bit for bit (the struct has no padding).
    struct BodyTurn {
        glm::quat from{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat target{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat parentTurn{1.0f, 0.0f, 0.0f, 0.0f};
        float step = 0.0f;
        bool underParent = false;
        bool pad[3] = {};
    };
    BodyTurn bodyTurn_;
    glm::quat bodyLocalTurn_{1.0f, 0.0f, 0.0f, 0.0f};
    bool bodyTurnKnown_ = false;

    engine::Ref<CarGeneratorChild> spawner_;
    engine::Ref<ParkControllerChild> lot_;
    engine::Ref<WashBehaviour> bay_;
    int endListener_ = 0;
    int burstToken_ = 0;
};
