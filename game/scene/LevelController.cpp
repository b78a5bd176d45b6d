/*
 * Shows each service object as the layout of its building level and keeps track of that layout's
 * free bays. The controller tables the children and routes two hooks to the one at (station,
 * object). A child must run GetCompontents, which finds its scene nodes, before Init, which binds
 * the model and shows the layout if the object is unlocked. The layout passes path chains to its
 * bays, and when a bay comes free while no other is, it calls a car out of the parking area.
 */
#include "game/scene/LevelController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/spline/Spline.h"
#include "engine/text/TextMesh.h"
#include "game/framework/GoManager.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"
#include "game/model/GameController.h"
#include "game/model/GameHooks.h"
#include "game/model/StationClass.h"
#include "game/scene/ObjectPoolController.h"
#include "game/scene/ObjectTable.h"
#include "game/scene/ParkController.h"
#include "game/scene/WashBehaviour.h"

using engine::GameObject;

// ---------------------------------------------------------------- controller

void LevelController::awake() {
    levelList = BuildObjectTable<LevelControllerChild>(gameObject());
    GameHooks& hooks = GameHooks::Of(scene());
    hooks.activeCurrentLevel.fill(this, [this](int i, int o) {
        if (auto* c = At(i, o)) c->ActiveCurrentLevel();
    });
    hooks.showLevelUpEffect.fill(this, [this](int i, int o) {
        LevelControllerChild* c = At(i, o);
        auto* pool = GoManager::FindController<ObjectPoolController>();
        if (!c || !c->currentLevel || !pool) return;
        for (engine::Transform* point : c->currentLevel->GetActiveWash()) {
            // The effect appears at the bay's first child if it has one, otherwise at the bay
            // itself.
            GameObject* anchor =
                point->gameObject().childCount() > 0 ? point->gameObject().child(0) : &point->gameObject();
            // ActiveThis marks the effect busy, so the next bay's GetEffect call picks a different
            // one.
            if (ObjectBase* effect = pool->GetEffect(1)) effect->ActiveThis(anchor->transform().position());
        }
    });
}

void LevelController::onDestroy() {
    // Both hooks capture this controller, so they must be cleared before it goes away.
    GameHooks& hooks = GameHooks::Of(scene());
    hooks.activeCurrentLevel.clear(this);
    hooks.showLevelUpEffect.clear(this);
}

LevelControllerChild* LevelController::At(int station, int objectsid) const {
    return ObjectTableAt(levelList, station, objectsid);
}

// ---------------------------------------------------------------- one object

void LevelControllerChild::GetCompontents() {
    gameController = GoManager::GetController<GameController>();
    const std::string prefix =
        "[Scenes]/Stations/Station" + std::to_string(stationindex) + "/Objects" + std::to_string(objectsid);
    levels.clear();
    // The order found here counts as the order of building levels, because ActiveCurrentLevel
    // indexes the list by sceneLevel.
    if (GameObject* node = scene().find(prefix + "/Levels"))
        levels = node->getComponentsInChildren<LevelBehaviour>(true);
    if (GameObject* node = scene().find(prefix + "/Enter/EnterSpline/Spline"))
        enterSpline = node->getComponent<engine::Spline>();
    lockCover = scene().find(prefix + "/LockCover");
}

void LevelControllerChild::Init() {
    // The stations must be loaded by now; at() throws for an index outside the list.
    station = GameController::stations.at(static_cast<std::size_t>(stationindex)).get();
    objects = &station->object(objectsid);
    // A locked object shows no layout, only its cover.
    if (objects->unlock) ActiveCurrentLevel();
    ShowLockCover();
}

void LevelControllerChild::ShowLockCover() {
    if (lockCover && objects) lockCover->setActive(!objects->unlock);
}

void LevelControllerChild::ActiveCurrentLevel() {
    if (levels.empty() || !objects) return;
    if (currentLevel) currentLevel->gameObject().setActive(false);
    // sceneLevel counts from 1 and is clamped to the layouts present: with three of them, level 2
    // gives index 1 and level 5 gives index 2.
    const int index = std::clamp(objects->sceneLevel - 1, 0, static_cast<int>(levels.size()) - 1);
    currentLevel = levels[static_cast<std::size_t>(index)];
    currentLevel->ShowLevel(stationindex, objectsid);
    // An unlock arrives through this method too, so the cover is brought up to date here.
    ShowLockCover();
}

// ---------------------------------------------------------------- layouts

void LevelBehaviour::awake() {
    CreationStep();
}

// Row i holds the splines under child i of "Splines". ShowLevel pairs rows with bays by index, so
// both nodes must list the bays in the same order.
void LevelBehaviour::CreationStep() {
    splinesList.clear();
    if (GameObject* node = gameObject().find("Splines"))
        for (const auto& bay : node->children())
            splinesList.push_back(bay->getComponentsInChildren<engine::Spline>(true));
}

void LevelBehaviour::ShowLevel(int index, int objects) {
    gameObject().setActive(true);
    stationindex = index;
    objectsid = objects;
    emptyList.clear();
    if (GameObject* node = gameObject().find("Washs"))
        emptyList = node->getComponentsInChildren<WashBehaviour>(true);
    // The total number of bays; emptyList shrinks as bays are taken, this does not.
    fullCount = static_cast<int>(emptyList.size());
    // A bay without a matching row gets an empty chain.
    for (std::size_t i = 0; i < emptyList.size(); ++i)
        emptyList[i]->Init(this, i < splinesList.size() ? splinesList[i] : std::vector<engine::Spline*>{});
}

void LevelBehaviour::RemoveWash(WashBehaviour* wash) {
    if (auto it = std::find(emptyList.begin(), emptyList.end(), wash); it != emptyList.end())
        emptyList.erase(it);
}

void LevelBehaviour::AddWash(WashBehaviour* wash) {
    emptyList.push_back(wash);
    // Only the step from no free bay to one calls a parked car; going from one to two does not.
    if (emptyList.size() != 1) return;
    if (auto* parks = GoManager::FindController<ParkController>())
        if (auto* park = parks->At(stationindex, objectsid)) park->ParkOut();
}

// Offers the car to the longest-free bay without taking that bay off the list; RemoveWash does
// that. With no free bay nothing happens, so check WashIsEmpty() first, which is true when a bay
// IS free.
void LevelBehaviour::GetCar(CarBehaviour* car) {
    if (!emptyList.empty()) emptyList.front()->GetCar(car);
}

std::vector<engine::Transform*> LevelBehaviour::GetActiveWash() {
    std::vector<engine::Transform*> out;
    // Reads the scene rather than emptyList, so busy bays count too.
    if (GameObject* node = gameObject().find("Washs"))
        for (WashBehaviour* w : node->getComponentsInChildren<WashBehaviour>(false))
            out.push_back(&w->transform());
    return out;
}

std::vector<engine::Transform*> GamblingLevelBehaviour::GetActiveWash() {
    // With no bays, the layout itself marks the spot for the level-up effect.
    return {&transform()};
}

void GamblingLevelBehaviour::ShowLevel(int index, int objects) {
    gameObject().setActive(true);
    stationindex = index;
    objectsid = objects;
    GameObject* sign = gameObject().childCount() > 0 ? gameObject().child(0)->child(0) : nullptr;
    auto* text = sign ? sign->getComponent<engine::TextMesh>() : nullptr;
    if (!text) return;
    GameObject* thaiSign = sign->child(0);
    const std::string& caption = StringClass::Get(24);
    // Without a second text, Thai too goes to the main sign in the other branch.
    if (PellKit::language() == engine::DeviceLanguage::Thai && thaiSign) {
        // Thai is drawn by the sign's second text, which has the Thai font.
        text->setText("");
        thaiSign->setActive(true);
        if (auto* thai = thaiSign->getComponent<engine::TextMesh>()) thai->setText(caption);
    } else {
        text->setText(caption);
        if (thaiSign) thaiSign->setActive(false);
    }
}
