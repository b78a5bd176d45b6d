#include "game/content/StationContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/Art.h"
#include "game/content/ObjectContent.h"
#include "game/content/StationLayout.h"
#include "game/content/dev/HiddenTaps.h"
#include "game/model/ObjectsClass.h"
#include "game/scene/CasinoBoardBehaviour.h"
#include "game/scene/ParkController.h"
#include "game/scene/PopularityDisplay.h"
#include "game/scene/StationBehaviour.h"

using engine::GameObject;

namespace {
// A camera anchor: where the camera stands to look at a point of the station.
GameObject* anchor(GameObject& parent, const char* name, const glm::vec3& focus) {
    GameObject* a = parent.createChild(name);
    const glm::quat yaw = glm::angleAxis(glm::radians(layout::CameraYaw), glm::vec3(0, 1, 0));
    a->transform().setLocalPosition(focus + yaw * layout::CameraOffset);
    return a;
}

// The padlock board of the casino's building site takes taps of its own: it opens the casino
// panel. It stands in front of the site's cover, so a tap on the board reaches it first.
void buildCasinoBoard(GameObject& cover) {
    GameObject* board = cover.createChild("Board");
    board->transform().setLocalPosition({-6.0f, 22.0f, -4.0f});
    board->transform().setLocalEulerAngles({0.0f, 45.0f, 0.0f});
    auto* box = board->addComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {26.0f, 19.0f, 2.0f};
    board->addComponent<CasinoBoardBehaviour>();
}

void buildLockCover(GameObject& object, int objectsid) {
    GameObject* cover = object.createChild("LockCover");
    const float z = layout::BandZ[objectsid];
    cover->transform().setLocalPosition({-10.0f, 0.0f, z + 60.0f});
    auto* box = cover->addComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {110.0f, 20.0f, 70.0f};
    cover->addComponent<UnLockColliderBehaviour>()->objectsid = objectsid;
    art::LockedCover(*cover, objectsid);
    if (objectsid == 2) buildCasinoBoard(*cover);
}

// The crowd and festivity of each popularity level, hidden until bought.
void buildPopularity(GameObject& object, int stationIndex, int objectsid) {
    GameObject* node = object.createChild("Popularity");
    auto* display = node->addComponent<PopularityDisplay>();
    display->stationindex = stationIndex;
    display->objectsid = objectsid;
    for (int level = 1; level <= ObjectsClass::MaxPop; ++level) {
        GameObject* group = node->createChild("Level" + std::to_string(level));
        art::PopularityLevel(*group, objectsid, level);
        group->setActive(false);
        display->levels.push_back(group);
    }
}

void buildObject(GameObject& station, int stationIndex, int objectsid) {
    GameObject* object = station.createChild("Objects" + std::to_string(objectsid));
    content::BuildEntrance(*object, objectsid);
    content::BuildParking(*object, objectsid);
    GameObject* levels = object->createChild("Levels");
    if (objectsid == 2) {
        for (int l = 1; l <= layout::CasinoLevels; ++l) content::BuildCasinoLevel(*levels, l);
    } else {
        const int count = objectsid == 0 ? layout::WashLevels : layout::PumpLevels;
        for (int l = 1; l <= count; ++l) content::BuildBayLevel(*levels, objectsid, l);
    }
    if (objectsid != 0) buildLockCover(*object, objectsid);
    buildPopularity(*object, stationIndex, objectsid);
}

void buildStation(GameObject& stations, int index) {
    GameObject* station = stations.createChild("Station" + std::to_string(index));
    auto* behaviour = station->addComponent<StationBehaviour>();
    GameObject* anchors = station->createChild("Anchors");
    behaviour->cameraPos = anchor(*anchors, "CameraPos", layout::objectFocus(0));
    behaviour->washLocalPos = anchor(*anchors, "WashPos", layout::objectFocus(0));
    behaviour->gasLocalPos = anchor(*anchors, "GasPos", layout::objectFocus(1));
    behaviour->gamLocalPos = anchor(*anchors, "GamPos", layout::objectFocus(2));
    behaviour->object1UnLockUIPos = anchors->createChild("GasTip");
    behaviour->object1UnLockUIPos->transform().setLocalPosition(layout::objectTipPoint(1));
    behaviour->object2UnLockUIPos = anchors->createChild("CasinoTip");
    behaviour->object2UnLockUIPos->transform().setLocalPosition(layout::objectTipPoint(2));
    art::StationGround(*station, index);
    for (int o = 0; o < 3; ++o) buildObject(*station, index, o);
    BuildHiddenTaps(*station);
}
}  // namespace

void BuildStations(GameObject& scenes) {
    GameObject* stations = scenes.createChild("Stations");
    for (int i = 0; i < 4; ++i) buildStation(*stations, i);
}
