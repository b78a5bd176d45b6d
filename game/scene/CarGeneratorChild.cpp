/*
 * Decides when a service object gets a new car and which one, then tracks that car through its
 * queues. update runs the timers and calls CreateCar, which picks a template, lets a boost offer
 * replace it, and lists the new car. A car moves from waitCarList to lineCarList to washCarList as
 * AddLineCar and RemoveLineCar are called, while carList holds it throughout. The lists hold plain
 * pointers, so RemoveCar has to run before a car's memory goes. Init must have set station and
 * objects before update does anything.
 */
#include "game/scene/CarGeneratorChild.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "engine/text/TextMesh.h"
#include "engine/time/Time.h"
#include "game/framework/GoManager.h"
#include "game/model/CarManager.h"
#include "game/model/GameController.h"
#include "game/model/GameHooks.h"
#include "game/model/StationClass.h"
#include "game/model/TutorialController.h"
#include "game/scene/CameraController.h"
#include "game/scene/CarBehaviour.h"
#include "game/scene/CarGenerator.h"
#include "game/scene/CreateCarBehaviour.h"
#include "game/scene/LevelController.h"
#include "game/scene/ParkController.h"
#include "game/services/AdDemoIOS.h"

using engine::GameObject;
using engine::Random;

namespace {
// Removes the first match only and does nothing when the item is absent, so callers needn't know
// which lists hold a car. The rest keep their order, which CreateFinger relies on to find the
// front car.
template <typename T>
void eraseOne(std::vector<T*>& list, T* item) {
    if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
}
}  // namespace

// Station 3 with object 1 gives "[Scenes]/Stations/Station3/Objects1".
std::string CarGeneratorChild::scenePrefix() const {
    return "[Scenes]/Stations/Station" + std::to_string(stationindex) + "/Objects" +
           std::to_string(objectsid);
}

void CarGeneratorChild::awake() {
    carList.clear();
    waitCarList.clear();
    lineCarList.clear();
    washCarList.clear();
    buffindex = gameObject().siblingIndex();
    // Replaces the field's default of 50, so each spawner waits its own random time before its
    // first boost offer.
    buffcartimer = static_cast<float>(Random::game().range(60, 100));
}

void CarGeneratorChild::GetCompontents() {
    levelController = GoManager::GetController<LevelController>();
    gameController = GoManager::GetController<GameController>();
    parkController = GoManager::GetController<ParkController>();
    carmanager = GoManager::GetController<CarManager>();
}

// A missing gate leaves createCarBehaviour null, and update then never makes a car. A missing
// counter only leaves the queue text unwritten.
void CarGeneratorChild::Init() {
    const std::string prefix = scenePrefix();
    if (GameObject* gate = scene().find(prefix + "/Enter/CreateCarBehaviour"))
        createCarBehaviour = gate->getComponent<CreateCarBehaviour>();
    if (objectsid != 2)
        if (GameObject* counter = scene().find(prefix + "/Park/CarCapacity"))
            parkCapacityText = counter->getComponent<engine::TextMesh>();
    station = GameController::stations.at(static_cast<std::size_t>(stationindex)).get();
    objects = &station->object(objectsid);
    // Comes last because the text needs objects for its limit.
    UpdateText();
}

// A line capacity of 6 gives 6 + 4 = 10 cars, waiting and in line together. It reads objects
// unchecked, so callers test that pointer first.
int CarGeneratorChild::QueueLimit() const {
    return static_cast<int>(objects->LineCapacity() + LineLength);
}

void CarGeneratorChild::UpdateText() {
    if (objectsid == 2 || !parkCapacityText || !objects) return;
    parkCapacityText->setText(std::to_string(waitCarList.size() + lineCarList.size()) + "/" +
                              std::to_string(QueueLimit()));
}

void CarGeneratorChild::update() {
    if (!station || !objects || !createCarBehaviour) return;
    const float dt = engine::Time::deltaTime();
    const int queued = static_cast<int>(waitCarList.size() + lineCarList.size());
    // The creation timer runs only while there is room, so a full queue freezes it where it
    // stands.
    if (station->unlock && objects->unlock && createCarBehaviour->gameObject().activeInHierarchy() &&
        QueueLimit() > queued) {
        createTimer -= dt;
        // While cancreate is false the timer keeps falling below zero, so the next car comes on
        // the first frame the gate allows it. Taking the flag down here gives one car for each
        // opening.
        if (createTimer < 0.0f && createCarBehaviour->cancreate) {
            createCarBehaviour->cancreate = false;
            createTimer = static_cast<float>(objects->CarFrequency());
            CreateCar();
        }
    }
    // Runs on even when the queue is full, unlike the creation timer.
    if (buffcartimer > 0.0f) buffcartimer -= dt;
}

// Tries a VIP car, then a daily car, then the collection car already in rcar. Only the daily
// branch changes rcar, so that the car's data matches its template. A null result means there is
// no template for that car.
GameObject* CarGeneratorChild::ChooseTemplate(CarRef& rcar) {
    if (vipCount > 0 && !vipTemplates.empty()) {
        --vipCount;
        return vipTemplates[static_cast<std::size_t>(
            Random::game().range(0, std::min<int>(2, static_cast<int>(vipTemplates.size()))))];
    }
    const int n = CarManager::UnLockCarCount();
    // The chance grows with the number of unlocked daily cars: with n at 3, the draws 0, 1 and 2
    // pass. From 10 on, each draw passes.
    if (n >= 1 && Random::game().range(0, 10) < n) {
        const int k = Random::game().range(0, n);
        // The index must fit both the template list and the car list; otherwise the choice falls
        // through to the collection car.
        if (k < static_cast<int>(dailyCarTemplates.size()) &&
            k < static_cast<int>(CarManager::dailycarList.size())) {
            rcar = CarManager::dailycarList[static_cast<std::size_t>(k)];
            return dailyCarTemplates[static_cast<std::size_t>(k)];
        }
    }
    auto* cars = GoManager::GetController<CarGenerator>();
    const auto pick = [&](const std::vector<GameObject*>& list) -> GameObject* {
        // A negative index becomes a huge unsigned value, fails the bound and yields null like one
        // past the end.
        const auto i = static_cast<std::size_t>(rcar->index);
        return i < list.size() ? list[i] : nullptr;
    };
    switch (rcar->state) {
        case CarManagerState::Coin:
            return pick(cars->coinCarTemplates);
        case CarManagerState::ItemLevel:
            return pick(cars->itemLevelCarTemplates);
        case CarManagerState::Level:
            return pick(cars->levelCarTemplates);
        default:
            return pick(cars->researchCarTemplates);
    }
}

// The boost-offer chance of a new car; returns the offer's analytics id (empty when not drawn).
std::string CarGeneratorChild::RollBoostOffer(GameObject*& templ) {
    const bool modal = CameraController::ModalOpen();
    // The random draw comes after the timer and tutorial checks, so no number is used up while an
    // offer is impossible.
    if (!(buffcartimer <= 0.0f && TutorialController::tutorialIndex() > 3 &&
          Random::game().range(0, 5) == 3 && !modal))
        return {};
    const std::string id = Random::cosmetic().guid();
    const BuffState kind = static_cast<BuffState>(buffindex);
    const std::string scene = std::string("scene_Double") + BuffStateName(kind);
    const bool loaded = AdDemoIOS::RewardReady();
    // Only a loaded advert swaps the template and restarts the wait. Without one the car stays as
    // chosen, the timer stays at zero or below, and the next car may roll again.
    if (loaded && !buffTemplates.empty()) {
        // buffindex starts as a sibling index and may exceed the list, hence the remainder: with 3
        // templates, 4 picks entry 1 and moves on to 2.
        templ = buffTemplates[static_cast<std::size_t>(buffindex) % buffTemplates.size()];
        buffindex = (buffindex + 1) % static_cast<int>(buffTemplates.size());
        buffcartimer = static_cast<float>(Random::game().range(130, 150));
        GameController::AnalyticsLogEvent("reward_btn_show",
                                          {{"opp_session_id", id},
                                           {"ad_ready", 1},
                                           {"scene", scene},
                                           {"level_id", GameController::gameLevel}},
                                          false);
    }
    // Logged for each drawn offer, with or without an advert; reward_btn_show above is logged only
    // when the offer is put on a car.
    GameController::AnalyticsLogEvent("reward_opportunity",
                                      {{"opp_session_id", id},
                                       {"ad_ready", loaded ? 1 : 0},
                                       {"scene", scene},
                                       {"level_id", GameController::gameLevel}},
                                      true);
    return id;
}

void CarGeneratorChild::CreateCar() {
    auto* levels = levelController ? levelController : GoManager::GetController<LevelController>();
    LevelControllerChild* layout = levels->At(stationindex, objectsid);
    std::vector<engine::Spline*> path;
    if (layout && layout->enterSpline) path.push_back(layout->enterSpline);

    CarRef rcar = station->GetRandomCar();
    // A station without a collected car has nobody to send (the model keeps its first car open).
    if (!rcar) return;
    // The boost roll follows the normal choice because it may overwrite templ. rcar is kept, so a
    // boost car still carries the chosen car's data.
    GameObject* templ = ChooseTemplate(rcar);
    const std::string session = RollBoostOffer(templ);
    if (!templ) return;

    GameObject* made = scene().instantiate(*templ, &createCarBehaviour->gameObject());
    auto* car = made->getComponent<CarBehaviour>();
    car->InitCar(std::move(path), this, rcar);
    // The road of a fresh scene is empty; its first car comes in from just outside the view.
    if (carsMade_++ == 0) car->StartAhead(FirstCarAhead);
    car->sessionId = session;
    carList.push_back(car);
    // Cars of object 2 skip the waiting list and count against QueueLimit only through
    // lineCarList.
    if (objectsid != 2) waitCarList.push_back(car);
    UpdateText();
}

// The total shown doesn't change for a waiting car: 5 waiting and 2 in line become 4 and 3.
void CarGeneratorChild::AddLineCar(CarBehaviour* car) {
    lineCarList.push_back(car);
    eraseOne(waitCarList, car);
    UpdateText();
}

void CarGeneratorChild::RemoveLineCar(CarBehaviour* car) {
    eraseOne(lineCarList, car);
    AddToWash(car);
    // With four cars in line, one leaving makes it 3 < 4, so the car held at the entrance may go.
    if (canmovetopark() && enterWaitCar) {
        CarBehaviour* held = enterWaitCar;
        // Emptied before the call, so a change WaitToMove makes to the slot isn't overwritten
        // afterwards.
        enterWaitCar = nullptr;
        held->WaitToMove();
    }
    UpdateText();
}

void CarGeneratorChild::AddToWash(CarBehaviour* car) {
    washCarList.push_back(car);
}
void CarGeneratorChild::RemoveWash(CarBehaviour* car) {
    eraseOne(washCarList, car);
}

// Must cover each place that can hold the pointer, including the entrance slot, or a later loop
// would call into a destroyed car.
void CarGeneratorChild::RemoveCar(CarBehaviour* car) {
    eraseOne(carList, car);
    eraseOne(washCarList, car);
    // A car leaves the scene from a bay's paths, but one destroyed any other way (with its
    // scenery, or re-laid bays) must not stay behind in a queue either.
    eraseOne(waitCarList, car);
    eraseOne(lineCarList, car);
    if (enterWaitCar == car) enterWaitCar = nullptr;
}

void CarGeneratorChild::ClearWash() {
    // Works on its own copy, so a RemoveWash or RemoveCar reached from the calls below can't
    // disturb the loop.
    std::vector<CarBehaviour*> settled = std::move(washCarList);
    washCarList.clear();
    for (CarBehaviour* car : settled) {
        car->GetEarning(false);
        eraseOne(carList, car);
        car->HideStopDisplay();
    }
    // Destruction waits until each car has been paid and has given back its display.
    for (CarBehaviour* car : settled) scene().destroy(&car->gameObject());
}

void CarGeneratorChild::ShowTrail() {
    for (auto* c : carList) c->ShowTrail();
}

void CarGeneratorChild::HideTrail() {
    for (auto* c : carList) c->HideTrail();
}

void CarGeneratorChild::UpdateRewardState() {
    for (auto* c : carList)
        if (c->buffState != BuffState::Vip) c->CheckVideoNoTimer();
}

bool CarGeneratorChild::CreateFinger() {
    if (TutorialController::tutorialIndex() != 0) return false;
    // The front car that is still to be served; a waiting car when every other one is done.
    CarBehaviour* pick = waitCarList.empty() ? nullptr : waitCarList.back();
    // Cars are appended as they are made, so the first one not yet Out is the oldest: with Out,
    // Out, Move the third is picked.
    for (auto* c : carList)
        if (c->carState != CarState::Out) {
            pick = c;
            break;
        }
    if (!pick) return false;
    pick->tutorial = true;
    GameHooks::Current().showTutorialFinger(pick->render);
    GameHooks::Current().moveTutorialPanelBehind();
    return true;
}
