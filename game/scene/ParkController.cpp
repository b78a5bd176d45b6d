/*
 * Keeps a queue of waiting cars for each object and handles taps on the parking areas and on
 * locked objects. ParkIn adds a car at the back; ParkOut sends the front one to the object's
 * current layout, called by LevelBehaviour::AddWash when a bay comes free or through the parkOut
 * hook. The tap targets work on the current station and reach the panels through GameHooks.
 */
#include "game/scene/ParkController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/text/TextMesh.h"
#include "engine/time/Time.h"
#include "game/framework/GoManager.h"
#include "game/model/GameController.h"
#include "game/model/GameHooks.h"
#include "game/model/StationClass.h"
#include "game/model/TutorialController.h"
#include "game/scene/CarBehaviour.h"
#include "game/scene/LevelController.h"
#include "game/scene/ObjectTable.h"
#include "game/services/HapticController.h"

using engine::GameObject;

void ParkController::awake() {
    parkList = BuildObjectTable<ParkControllerChild>(gameObject());
    GameHooks::Of(scene()).parkOut.fill(this, [this](int i, int o) {
        if (auto* p = At(i, o)) p->ParkOut();
    });
}

void ParkController::onDestroy() {
    // The hook captures this controller and must not outlive it.
    GameHooks::Of(scene()).parkOut.clear(this);
}

ParkControllerChild* ParkController::At(int station, int objectsid) const {
    return ObjectTableAt(parkList, station, objectsid);
}

void ParkControllerChild::GetCompontents() {
    gameController = GoManager::GetController<GameController>();
}

void ParkControllerChild::Init() {
    // Object 2 is the casino, for which no capacity counter is looked up.
    if (objectsid != 2)
        if (GameObject* counter = scene().find("[Scenes]/Stations/Station" + std::to_string(stationindex) +
                                               "/Objects" + std::to_string(objectsid) + "/Park/CarCapacity"))
            parkCapacityText = counter->getComponent<engine::TextMesh>();
    station = GameController::stations.at(static_cast<std::size_t>(stationindex)).get();
    objects = &station->object(objectsid);
}

// Does not check the limit itself, so ask canpark() first.
void ParkControllerChild::ParkIn(CarBehaviour* car) {
    carList.push_back(car);
    car->EnterLot(this);
}

void ParkControllerChild::Forget(CarBehaviour* car) {
    // A car that is not in the list is simply ignored.
    std::erase(carList, car);
}

void ParkControllerChild::ParkOut() {
    if (carList.empty()) return;
    CarBehaviour* first = carList.front();
    // The car leaves the queue before it is sent on, so anything ParkToWash calls back sees the
    // lot without it.
    carList.erase(carList.begin());
    LevelBehaviour* level = nullptr;
    if (auto* levels = GoManager::FindController<LevelController>())
        if (auto* child = levels->At(stationindex, objectsid)) level = child->currentLevel;
    // level is null when there is no LevelController or no layout is shown.
    first->ParkToWash(level);
}

// ---------------------------------------------------------------- parking tap target

void ParkCursorBehaviour::onPointerDown() {
    down = true;
    downPos = engine::Input::pointerPosition();
    downTimer = 0.0f;
    // The event name joins object and button, such as "gas_dia" for object 1. It is logged at the
    // press, before the release decides whether this is a tap.
    const char* prefix = objectsid == 0 ? "wash_" : objectsid == 1 ? "gas_" : objectsid == 2 ? "casino_" : "";
    if (objectsid == 2) GameHooks::Current().hideUnlockTip();
    GameController::AnalyticsLogEvent("btn_click",
                                      {{"level_id", GameController::gameLevel},
                                       {"name", std::string(prefix) + "dia"},
                                       {"scene", "scene_" + GameController::currentStationStr()}},
                                      false);
}

void ParkCursorBehaviour::update() {
    // Time counts only while the pointer is down; onPointerUp compares the sum with TapSeconds.
    if (down) downTimer += engine::Time::deltaTime();
}

void ParkCursorBehaviour::onPointerUp() {
    if (!down) return;
    down = false;
    const bool still = glm::length(engine::Input::pointerPosition() - downPos) < TapPixels;
    if (!still || downTimer >= TapSeconds) return;
    // The tap acts one frame later.
    invoke([this] { OnTap(); }, engine::Time::deltaTime());
}

void ParkCursorBehaviour::OnTap() {
    const bool blocked = GameHooks::Current().blockingPanelShowing();
    // Checked here rather than at the release, so a panel opened in the frame between also stops
    // the tap.
    if (TutorialController::tutorialIndex() < 4 || blocked) return;
    StationClass& s = GameController::currentStation();
    ObjectsClass& o = s.object(objectsid);
    if (o.unlock) {
        GameHooks::Current().showParkUpgradePanel(objectsid);
        HapticController::IOSFeedback(2);
    } else if (objectsid == 2 && GameController::gameLevel >= o.unlockLevel) {
        // The flag must be set before activeCurrentLevel, which shows the layout and hides the
        // lock cover according to it.
        o.unlock = true;
        GameHooks::Current().activeCurrentLevel(s.index, 2);
        GameHooks::Current().showParkUpgradePanel(2);
        GameController::UpdateInfo();
    }
}

void UnLockColliderBehaviour::onPointerClick() {
    const ObjectsClass& o = GameController::currentStation().object(objectsid);
    // Reacts only while the object is locked and the level suffices: with unlockLevel 5, a tap at
    // level 4 does nothing.
    if (o.unlock || GameController::gameLevel < o.unlockLevel) return;
    // This does not unlock anything; for object 1 it only switches the bottom panel to fuel, where
    // the player goes on.
    if (objectsid == 1) GameHooks::Current().switchBottomToGas();
    GameHooks::Current().hideUnlockTip();
}
