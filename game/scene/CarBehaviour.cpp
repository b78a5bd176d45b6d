/*
 * Runs one customer car from its generator to the end of its path: queueing, waiting in the lot,
 * being served, paying and leaving. An invisible box follows the splines and meets the triggers,
 * while the visible body is placed on it each frame. carState sets the box's speed in update; the
 * triggers and the calls from lot and bay change the state, and PathStep moves on to the next
 * spline or removes the car. InitCar must come first, as the other methods use the generator and
 * objects it sets. Taps start either a video offer or a short burst of speed.
 */
#include "game/scene/CarBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/framework/GoManager.h"
#include "game/framework/PellKit.h"
#include "game/framework/TAG.h"
#include "game/model/Arithmetic.h"
#include "game/model/BuffController.h"
#include "game/model/CoinManager.h"
#include "game/model/GameController.h"
#include "game/model/GameHooks.h"
#include "game/model/ObjectsClass.h"
#include "game/model/TutorialController.h"
#include "game/scene/CarGenerator.h"
#include "game/scene/CarGeneratorChild.h"
#include "game/scene/LevelController.h"
#include "game/scene/ObjectPoolController.h"
#include "game/scene/ParkController.h"
#include "game/scene/ServedStats.h"
#include "game/scene/WashBehaviour.h"
#include "game/services/AdDemoIOS.h"
#include "game/services/AdsController.h"
#include "game/services/HapticController.h"

using engine::GameObject;

// Just the pay and offer settings are copied. Body parts, path and list memberships belong to one
// car in the scene, so a copy starts without them and gets its own in InitCar.
CarBehaviour::CarBehaviour(const CarBehaviour& other)
    : LBehaviour(other),
      earningOffset(other.earningOffset),
      vip(other.vip),
      buffState(other.buffState),
      buffeffectPath(other.buffeffectPath) {}

// ---------------------------------------------------------------- set-up

void CarBehaviour::FindBodyParts() {
    // Parts are looked up by name below this car's own root. A part that is not found stays null
    // or empty, and its users check for that.
    GameObject& root = gameObject();
    GameObject* box = root.find("BoxCollider");
    splineController = box ? box->getComponent<engine::SplineFollower>() : nullptr;
    render = root.find("Render");
    trailFires.clear();
    if (GameObject* trail = root.find("Render/Trail"))
        trailFires = trail->getComponentsInChildren<engine::ParticleEmitter>(true);
    trailSmoke = root.find("Render/Smoke");
    GameObject* dirty = root.find("Render/Dirty");
    meshrender = dirty ? dirty->getComponent<engine::MeshRenderer>() : nullptr;
    starSpark = root.find("Render/Spark");
    buffeffect = buffeffectPath.empty() ? nullptr : root.find(buffeffectPath);
}

// generatorChild must not be null, and the spline list must not be empty: PathStep would take an
// empty path as finished and destroy the car at once.
CarBehaviour& CarBehaviour::InitCar(std::vector<engine::Spline*> splinelist,
                                    CarGeneratorChild* generatorChild, CarRef rcar) {
    gameObject().setActive(true);
    bornAt = engine::Time::time();
    generator = generatorChild;
    spawner_ = generatorChild;
    carclass = std::move(rcar);
    stationindex = generator->stationindex;
    objectsid = generator->objectsid;
    station = generator->station;
    objects = generator->objects;
    transform().setLocalPosition(glm::vec3(0.0f));
    transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    splineList = std::move(splinelist);
    splineindex = 0;
    // The parts must be known before the trail, the spline listener and the first placement below
    // use them.
    FindBodyParts();
    if (starSpark) starSpark->setActive(false);
    if (BuffController::doubleSpeedTimer > 0.0f)
        ShowTrail();
    else
        HideTrail();
    if (splineController) {
        // An earlier listener goes first; with two of them one path end would skip a spline.
        splineController->removeEndListener(endListener_);
        endListener_ = splineController->addEndListener([this] { OnReachEnd(); });
    }
    PathStep();
    // The body is put straight onto the box, so it does not show at its old place until the next
    // update.
    if (render && splineController) render->transform().setPosition(splineController->position());
    carState = CarState::Move;
    // Dirt is shown at object 0 alone, the one with a wash.
    if (objectsid != 0 && meshrender) meshrender->gameObject().setActive(false);
    return *this;
}

// Adds to the end of the path, so it has to come before the car has finished its last spline.
void CarBehaviour::GetSplines(const std::vector<engine::Spline*>& splines) {
    splineList.insert(splineList.end(), splines.begin(), splines.end());
}

// ---------------------------------------------------------------- paths

void CarBehaviour::StartAhead(float distance) {
    // Works on the first spline alone. A distance of 5 on a spline 20 long starts the car at 0.25;
    // a distance beyond the length puts it at the end.
    if (!splineController || splineindex != 0 || splineList.empty() || !splineList[0]) return;
    const float length = splineList[0]->length();
    if (length <= 0.0f) return;
    splineController->setRelativePosition(std::clamp(distance / length, 0.0f, 1.0f));
    if (render) render->transform().setPosition(splineController->position());
}

void CarBehaviour::PathStep() {
    if (splineindex < static_cast<int>(splineList.size())) {
        if (splineController) {
            splineController->setSpline(splineList[static_cast<std::size_t>(splineindex)]);
            splineController->setRelativePosition(0.0f);
        }
        return;
    }
    // Past the last spline the car leaves its generator's list before it is destroyed, so that
    // list does not count a car on its way out.
    if (auto* cars = GoManager::FindController<CarGenerator>())
        if (CarGeneratorChild* owner = cars->At(stationindex, objectsid)) owner->RemoveCar(this);
    scene().destroy(&gameObject());
}

void CarBehaviour::OnReachEnd() {
    splineindex += 1;
    PathStep();
}

// ---------------------------------------------------------------- frames

bool CarBehaviour::BlockedAhead() const {
    // The ray starts at the box and looks along its travel; a hit on something not tagged as a car
    // does not block.
    if (!splineController) return false;
    engine::RaycastHit hit;
    const engine::Ray ray{splineController->position(), splineController->forward()};
    return engine::Physics::raycast(ray, BlockingRay, hit) && hit.collider->gameObject().compareTag(TAG::Car);
}

void CarBehaviour::update() {
    if (!splineController || !objects) return;
    const float dt = engine::Time::deltaTime();
    // A tap burst doubles speedoffset before the clamp, so a fast object gains less than double
    // once MaxPathSpeed is reached.
    const float s = std::clamp(speedoffset * static_cast<float>(objects->Speed()), 0.0f, MaxPathSpeed);

    if (carState == CarState::Gas || carState == CarState::Gam) {
        splineController->speed = 0.0f;
        // The stop counts down here, and its end pays once: the state leaves Gas or Gam in the
        // same step. Wash then lets the car drive on at full speed, since the half speed below is
        // for object 0.
        gastimer -= dt;
        if (gasEffectUI && maxgastimer > 0.0f) gasEffectUI->UpdateEffect(gastimer / maxgastimer);
        if (gastimer <= 0.0f) {
            carState = CarState::Wash;
            GetEarning(true);
            ReleaseDisplay();
        }
    } else if (carState == CarState::Park) {
        splineController->speed = 0.0f;
    } else {
        splineController->speed = carState == CarState::Wash && objectsid == 0 ? s * 0.5f : s;
    }

    // Comes after the speed set by the state, because it must override it. Cars look ahead on the
    // first spline alone, where they queue.
    if (splineindex == 0 && BlockedAhead()) {
        splineController->speed = 0.0f;
        // A blocked car loses its tap burst.
        if (speedoffset == 2.0f && BuffController::doubleSpeedTimer <= 0.0f) EndBurst();
    }

    // The body turns by ten times the frame time: a frame of 0.016 s closes 16 percent of the
    // angle left.
    if (render) PlaceBody(dt * 10.0f);
}

// The body follows the box's place and eases towards its facing. Once the easing settles, its
// inputs come round unchanged from frame to frame, and so does the local rotation made of them.
void CarBehaviour::PlaceBody(float turnStep) {
    // sameBits compares whole structures, so BodyTurn must keep exactly these bytes; a new field
    // has to be counted here and filled in below.
    static_assert(sizeof(BodyTurn) == 3 * sizeof(glm::quat) + sizeof(float) + 4, "compared bit for bit");
    engine::Transform& body = render->transform();
    const engine::Transform* parent = body.parent();
    BodyTurn in;
    in.from = body.rotation();
    in.target = splineController->gameObject().transform().rotation();
    in.parentTurn = parent ? parent->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    in.step = turnStep;
    in.underParent = parent != nullptr;
    // The turn is worked out afresh when an input differs in any bit, and on the first call, when
    // nothing is stored yet.
    if (!bodyTurnKnown_ || !engine::sameBits(in, bodyTurn_)) {
        bodyTurn_ = in;
        bodyLocalTurn_ = body.localRotationFor(engine::lerpRotation(in.from, in.target, turnStep));
        bodyTurnKnown_ = true;
    }
    // The place is set on every call, even with a reused turn, since the car may roll on without
    // turning.
    const glm::vec3 at = splineController->position();
    body.setLocalPositionAndRotation(parent ? parent->inverseTransformPoint(at) : at, bodyLocalTurn_);
}

// ---------------------------------------------------------------- triggers and flow

void CarBehaviour::onTriggerEnter(engine::Collider& other) {
    const GameObject& o = other.gameObject();
    // The flags line, park and casino let each of these branches run once per car, even if the box
    // meets the trigger again.
    if (o.compareTag(TAG::Enter) && !line) {
        if (tutorial) GameHooks::Current().hideTutorialFinger();
        line = true;
        if (generator->canmovetopark()) {
            WaitToMove();
        } else {
            carState = CarState::Park;
            // With no room ahead the car stands at the entrance, where the generator can find it
            // through enterWaitCar. It has not joined the line or paid a ticket yet.
            generator->enterWaitCar = this;
            if (tutorial) GameHooks::Current().hideTutorialFinger();
        }
    }
    if (o.compareTag(TAG::Park) && !park) {
        park = true;
        LevelBehaviour* level = nullptr;
        if (auto* levels = GoManager::FindController<LevelController>())
            if (auto* child = levels->At(stationindex, objectsid)) level = child->currentLevel;
        // A free wash takes the car at once, without a stay in the lot.
        if (level && level->WashIsEmpty()) {
            ParkToWash(level);
        } else {
            WaitInPark();
            if (tutorial) GameHooks::Current().hideTutorialFinger();
        }
    }
    if (o.compareTag(TAG::Wash) && objectsid == 2 && !casino) {
        casino = true;
        SatrtGam(render);
    }
}

// Lets the car into the line. The ticket is paid here, before any service, and just when the
// object has a ticket level.
void CarBehaviour::WaitToMove() {
    if (tutorial) GameHooks::Current().showTutorialFinger(render);
    carState = CarState::Move;
    AddLineCar();
    if (objects && objects->ticketLevel > 0) GetTicket();
}

// Gives the car to the level first and then frees its place in the line. The spline index is
// raised by hand because the car leaves its present spline at the trigger, not at the end.
void CarBehaviour::ParkToWash(LevelBehaviour* level) {
    if (tutorial) GameHooks::Current().showTutorialFinger(render);
    gameObject().setActive(true);
    carState = CarState::Move;
    if (level) level->GetCar(this);
    RemoveLineCar();
    splineindex += 1;
    PathStep();
}

void CarBehaviour::WaitInPark() {
    // The Park state keeps the speed at 0 until ParkToWash sets Move again.
    carState = CarState::Park;
    if (auto* parks = GoManager::FindController<ParkController>())
        if (auto* child = parks->At(stationindex, objectsid)) child->ParkIn(this);
}

void CarBehaviour::AddLineCar() {
    generator->AddLineCar(this);
}
void CarBehaviour::RemoveLineCar() {
    generator->RemoveLineCar(this);
}

// The dirt's alpha is tweened with the renderer as the tween's target, which is how CarWashOver
// finds the fade to end it.
void CarBehaviour::CarWashStart() {
    carState = CarState::Wash;
    if (meshrender) {
        // Plain functions: the fade runs every frame of every wash.
        engine::Tweens::value<float, engine::MeshRenderer>(
            *meshrender, [](const engine::MeshRenderer& r) { return r.drawnMaterial().color.a; },
            [](engine::MeshRenderer& r, float a) { r.material().color.a = a; }, 0.65f, 10.0f)
            .setTarget(meshrender);
    }
}

void CarBehaviour::CarWashOver() {
    carState = CarState::Out;
    if (meshrender) {
        // The dirt is gone from sight: its fade ends here, where it would have ended.
        engine::Tweens::killTweensOf(meshrender, true);
        meshrender->gameObject().setActive(false);
    }
    // Object 0 pays when the wash is over; fuel and casino cars were paid in update when their
    // stop ran out, so they are left out here.
    if (objectsid == 0) {
        if (starSpark) starSpark->setActive(true);
        GetEarning(true);
    }
    // The tutorial car hands the finger back to the generator and then counts as an ordinary car.
    if (tutorial) {
        generator->CreateFinger();
        tutorial = false;
    }
}

// ---------------------------------------------------------------- fuel and casino stops

float CarBehaviour::StopSeconds(int speedLevel) {
    // Amounts to 3.9 seconds less a tenth per level: level 1 stops for 3.8 s, level 9 for 3 s, and
    // level 39 would reach 0.
    return (static_cast<float>(speedLevel) / -30.0f + 1.3f) * 3.0f;
}

void CarBehaviour::TakeDisplay(int kind, GameObject* follow) {
    // The display held so far goes back first, so the car never keeps two. The hook may have none
    // to give, and the stop then runs without one.
    ReleaseDisplay();
    gasEffectUI = GameHooks::Current().getStopDisplay(kind);
    if (gasEffectUI) gasEffectUI->Show(follow);
}

// Called at the end of a stop, on disable and on destroy; once the pointer is null, a further call
// does nothing.
void CarBehaviour::ReleaseDisplay() {
    if (gasEffectUI) gasEffectUI->Hide();
    gasEffectUI = nullptr;
}

// Three swells fill the stop, each timed from what is left of gastimer when it starts, so the
// timer must be set before. With 3 s: 1 s up to 1.2, about 0.67 s to 1.1, then about 1.33 s to
// 1.05, with the smoke switched on before the last.
void CarBehaviour::PulseBody() {
    if (!render) return;
    engine::Transform& body = render->transform();
    // Taken once, so the factors apply to the starting size and do not multiply each other.
    const glm::vec3 base = body.localScale();
    GameObject* smoke = trailSmoke;
    engine::Tweens::scaleTo(body, base * 1.2f, gastimer / 3.0f)
        .setEase(engine::Ease::Linear)
        .onComplete([this, &body, base, smoke] {
            engine::Tweens::scaleTo(body, base * 1.1f, std::max(gastimer, 0.0f) / 3.0f)
                .setEase(engine::Ease::Linear)
                .onComplete([this, &body, base, smoke] {
                    if (smoke) smoke->setActive(true);
                    engine::Tweens::scaleTo(body, base * 1.05f, std::max(gastimer, 0.0f))
                        .setEase(engine::Ease::Linear);
                });
        });
}

void CarBehaviour::StartGas(GameObject* pos) {
    carState = CarState::Gas;
    gas = true;
    // Both timers start equal, so the display begins at a full share of 1 and falls towards 0.
    maxgastimer = gastimer = StopSeconds(objects->speedLevel);
    TakeDisplay(1, pos);
    PulseBody();
}

void CarBehaviour::SatrtGam(GameObject* pos) {
    carState = CarState::Gam;
    maxgastimer = gastimer = StopSeconds(objects->speedLevel);
    TakeDisplay(2, pos);
}

// ---------------------------------------------------------------- payments

void CarBehaviour::ShowPayment(const BigInteger& amount, bool withEffect) {
    // The text needs the place on the interface, the effect the place in the world; both start
    // from the body when there is one.
    const glm::vec3 at = render ? render->transform().position() : transform().position();
    GameHooks::Current().showEarningText(PellKit::WorldToUgui(at), PellKit::BigToString(amount));
    if (!withEffect) return;
    if (auto* pool = GoManager::FindController<ObjectPoolController>())
        if (ObjectBase* effect = pool->GetEffect(3)) effect->ActiveThis(at);
}

// The car's bonus is a share of the level price, cut to a whole number before the offset applies.
// Price 100, car earning 0.25 and offset 2 give (100 + 25) * 2 = 250, and 1250 for a vip car. With
// `exp` the visit also counts as served and brings experience.
void CarBehaviour::GetEarning(bool exp) {
    const std::int32_t p = objects->LevelPrice();
    const float f = carclass ? carclass->Earning() : 0.0f;
    const std::int32_t bonus = arith::truncate(f * static_cast<float>(p));
    std::int32_t amount = arith::truncate(earningOffset * static_cast<float>(arith::add(p, bonus)));
    if (vip) amount = arith::mul(amount, 5);
    CoinManager::AddCoin(BigInteger(amount));
    if (exp) {
        ServedStats::Count(stationindex, objectsid);
        if (GameController::_instance) GameController::_instance->GetExp();
    }
    ShowPayment(BigInteger(amount), true);
}

// Uses the car's bonus but not earningOffset, and a vip car pays double instead of fivefold. Price
// 10 with earning 0.25 gives 10 + 2 = 12, or 24 for vip. No experience and no coin effect come
// with it.
void CarBehaviour::GetTicket() {
    const std::int32_t t = objects->ticketPrice();
    const float f = carclass ? carclass->Earning() : 0.0f;
    std::int32_t amount = arith::add(t, arith::truncate(f * static_cast<float>(t)));
    if (vip) amount = arith::mul(amount, 2);
    CoinManager::AddCoin(BigInteger(amount));
    ShowPayment(BigInteger(amount), false);
}

// ---------------------------------------------------------------- taps, offers, trails

void CarBehaviour::onPointerDown() {
    // buffState is the index into this list, so its values other than Vip must stay 0, 1 and 2 in
    // this order.
    const VideoType offers[] = {VideoType::DoubleEarning, VideoType::DoubleXP, VideoType::DoubleSpeed};
    if (buffState != BuffState::Vip) {
        // The car is remembered before the video is asked for, so the hook already knows which car
        // the offer came from.
        GameHooks::Current().rememberBuffCar(this);
        HapticController::IOSFeedback(1);
        AdsController::ShowVideo(offers[static_cast<int>(buffState)], sessionId);
    } else if (speedoffset == 1.0f && BuffController::doubleSpeedTimer <= 0.0f &&
               carState != CarState::Park) {
        HapticController::IOSFeedback(1);
        ShowTrail();
        speedoffset = 2.0f;
        // Ties the timer to this burst. If the tap makes the token 6, a blocked road ends the
        // burst with 7 and a new tap makes it 8; the first timer still holds 6 and leaves the new
        // burst alone.
        const int token = ++burstToken_;
        invoke(
            [this, token] {
                if (token == burstToken_ && speedoffset == 2.0f) EndBurst();
            },
            2.0);
    }
    // At step 0 every tap is logged, also one that started neither a video nor a burst.
    if (TutorialController::tutorialIndex() == 0)
        GameController::AnalyticsLogEvent("btn_click",
                                          {{"level_id", GameController::gameLevel},
                                           {"name", "tutorial_speedup_click"},
                                           {"scene", "scene_USA"}},
                                          false);
}

void CarBehaviour::EndBurst() {
    HideTrail();
    speedoffset = 1.0f;
    // Raising the token makes a timer still waiting for this burst do nothing.
    ++burstToken_;
}

void CarBehaviour::CheckVideoNoTimer() {
    // An offer stays while a video plays or a reward is ready; otherwise it is logged as hidden
    // and withdrawn.
    if (AdDemoIOS::Videoing() || AdDemoIOS::RewardReady()) return;
    if (buffState != BuffState::Vip)
        GameController::AnalyticsLogEvent("reward_btn_show",
                                          {{"opp_session_id", sessionId},
                                           {"ad_ready", 0},
                                           {"scene", std::string("scene_Double") + BuffStateName(buffState)},
                                           {"level_id", GameController::gameLevel},
                                           {"btn_hide", 1}},
                                          true);
    ChangeState();
}

void CarBehaviour::ChangeState() {
    if (buffeffect) buffeffect->setActive(false);
    // In buffState, Vip means that no video offer is left, so the next tap can start a burst. The
    // higher payments depend on the separate `vip` flag.
    buffState = BuffState::Vip;
}

// The trail is switched through its emission rate; the emitters themselves are not turned off.
void CarBehaviour::ShowTrail() {
    for (auto* p : trailFires) p->emissionRate = TrailRate;
}

void CarBehaviour::HideTrail() {
    for (auto* p : trailFires) p->emissionRate = 0.0f;
}

// A car switched off in mid-stop would otherwise keep its display on the screen.
void CarBehaviour::onDisable() {
    ReleaseDisplay();
}

// The lot and the bay are noted so that LeaveEveryList can take the car out of them later.
void CarBehaviour::EnterLot(ParkControllerChild* lot) {
    lot_ = lot;
}

void CarBehaviour::EnterBay(WashBehaviour* bay) {
    bay_ = bay;
}

// An owner whose handle gives nothing is skipped. RemoveCar must accept a car that is no longer
// listed, since PathStep has already removed one that finished its path.
void CarBehaviour::LeaveEveryList() {
    if (CarGeneratorChild* owner = spawner_.get()) owner->RemoveCar(this);
    if (ParkControllerChild* lot = lot_.get()) lot->Forget(this);
    if (WashBehaviour* bay = bay_.get()) bay->Forget(this);
}

void CarBehaviour::onDestroy() {
    ReleaseDisplay();
    // The listener holds a bare pointer to this car, so it must not outlive it.
    if (splineController) splineController->removeEndListener(endListener_);
    LeaveEveryList();
}
