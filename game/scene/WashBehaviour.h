#pragma once
// One service bay: takes one car at a time, hands it the bay's paths, runs the wash effects and
// lamps while the car is inside, makes the brush gantry follow the car and, in a fuel bay, stops
// the car at the pump.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class ParticleEmitter;
class Spline;
class TweenAnimation;
}  // namespace engine
class CarBehaviour;
class LevelBehaviour;

class WashBehaviour : public engine::Component {
public:
    static constexpr float GantryStart = -36.0f;
    static constexpr float GantryEnd = -8.5f;
    static constexpr float PumpReach = 2.0f;

    void awake() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void Init(LevelBehaviour* owner, const std::vector<engine::Spline*>& chain);
    void GetCar(CarBehaviour* car);
    // A car destroyed in the bay (its object's level was re-laid): the bay forgets it and idles.
    void Forget(CarBehaviour* car);
    void ShowEffect();
    void HideEffect();

    LevelBehaviour* level = nullptr;
    CarBehaviour* washingCar = nullptr;
    bool washing = false;
    bool gasing = false;
    std::vector<engine::Spline*> splines;
    std::vector<engine::ParticleEmitter*> washEffects;
    engine::GameObject* lampRed = nullptr;
    engine::GameObject* lampGreen = nullptr;
    std::vector<engine::TweenAnimation*> tweens;
    engine::GameObject* followpos = nullptr;
    bool follow = false;
    engine::GameObject* gasPos = nullptr;
    engine::GameObject* gasUiEffectPos = nullptr;

private:
    bool IsOurCar(engine::Collider& other) const;
};
