/*
 * Runs a service bay from trigger events and a per-frame update. GetCar ties a car to the bay and
 * takes the bay off the level's list; the car's collider entering then starts effects, lamps and
 * gantry, and its leaving ends the service and offers the bay again through AddWash. In between,
 * update moves the gantry and starts the fuel stop. All of it hangs on washingCar: colliders of
 * other cars are ignored.
 */
#include "game/scene/WashBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/framework/TAG.h"
#include "game/scene/CarBehaviour.h"
#include "game/scene/LevelController.h"

using engine::GameObject;

void WashBehaviour::awake() {
    followpos = gameObject().find("Follow");
    washEffects = gameObject().getComponentsInChildren<engine::ParticleEmitter>(true);
    lampRed = gameObject().find("WashEnter/LampRed");
    lampGreen = gameObject().find("WashEnter/LampGreen");
    if (lampRed) lampRed->setActive(false);
    tweens = gameObject().getComponentsInChildren<engine::TweenAnimation>(false);
    // Comes after the emitters and tweens are gathered, since it works through those lists.
    HideEffect();
}

void WashBehaviour::Init(LevelBehaviour* owner, const std::vector<engine::Spline*>& chain) {
    level = owner;
    splines = chain;
}

void WashBehaviour::GetCar(CarBehaviour* car) {
    washingCar = car;
    car->EnterBay(this);
    car->GetSplines(splines);
    if (level) level->RemoveWash(this);
}

void WashBehaviour::Forget(CarBehaviour* car) {
    // A call for a car that is not the bay's current one must not disturb the one being served.
    if (washingCar != car) return;
    washingCar = nullptr;
    follow = washing = gasing = false;
    HideEffect();
    if (lampRed) lampRed->setActive(false);
    if (lampGreen) lampGreen->setActive(true);
}

void WashBehaviour::ShowEffect() {
    for (auto* p : washEffects) p->emissionRate = 100.0f;
    for (auto* t : tweens) t->restart();
}

void WashBehaviour::HideEffect() {
    for (auto* p : washEffects) p->emissionRate = 0.0f;
    for (auto* t : tweens) t->pause();
}

bool WashBehaviour::IsOurCar(engine::Collider& other) const {
    if (!washingCar || !other.gameObject().compareTag(TAG::Car)) return false;
    GameObject* parent = other.gameObject().parent();
    // The tagged collider sits on a child object; the CarBehaviour is on its parent.
    return parent && parent->getComponent<CarBehaviour>() == washingCar;
}

void WashBehaviour::onTriggerEnter(engine::Collider& other) {
    if (!IsOurCar(other)) return;
    follow = true;
    washing = true;
    gasing = false;
    ShowEffect();
    washingCar->CarWashStart();
    if (lampRed) lampRed->setActive(true);
    if (lampGreen) lampGreen->setActive(false);
}

void WashBehaviour::onTriggerExit(engine::Collider& other) {
    if (!IsOurCar(other)) return;
    follow = false;
    gasing = false;
    // Must run before AddWash, which can put the next car into washingCar; nothing after that call
    // touches the car.
    washingCar->CarWashOver();
    // May send the next parked car here at once.
    if (level) level->AddWash(this);
    washing = false;
    HideEffect();
    if (lampRed) lampRed->setActive(false);
    if (lampGreen) lampGreen->setActive(true);
}

void WashBehaviour::update() {
    if (follow && followpos && washingCar && washingCar->render) {
        const glm::vec3 local = transform().inverseTransformPoint(washingCar->render->transform().position());
        // In the bay's own space the gantry stays between -36 and -8.5: a car at -40 leaves it at
        // -36, one at -20 has it alongside, and one at -5 holds it at -8.5. The clamp returns the
        // bound itself, so the exact comparison below is reliable.
        const float x = std::clamp(local.x, GantryStart, GantryEnd);
        glm::vec3 p = followpos->transform().localPosition();
        p.x = x;
        followpos->transform().setLocalPosition(p);
        if (x == GantryEnd) {
            // Following stops first, or the next frame would overwrite the tween that takes the
            // gantry back.
            follow = false;
            engine::Tweens::localMoveXTo(followpos->transform(), GantryStart, 1.0f);
        }
    }
    if (gasPos && !gasing && washing && washingCar && !washingCar->gas && washingCar->render &&
        std::abs(washingCar->render->transform().position().x - gasPos->transform().position().x) <
            PumpReach) {
        // Set before the call and kept until the car leaves, so the fuel stop starts once per
        // visit although the car stays within reach for many frames.
        gasing = true;
        washingCar->StartGas(gasUiEffectPos);
    }
}
