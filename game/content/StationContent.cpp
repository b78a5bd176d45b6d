/*
 * Assembles each station from the layout constants: camera anchors first, then ground, three
 * service objects, and ornaments. The StationBehaviour is added before any part, because the
 * builders called afterwards write their pointers into it. Object ids run 0 wash, 1 pumps, 2
 * casino, and buildObject branches on them: the first two get bay levels, booths and lane plots,
 * the last its own building levels, and the two that start locked a building site with a caption.
 * Objects are built in id order, which the shared ticket list relies on.
 */
#include "game/content/StationContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/Art.h"
#include "game/content/ObjectContent.h"
#include "game/content/SceneryContent.h"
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
    // The offset is turned by the camera's yaw, then added to the focus. (0, 320, -320) turned 45°
    // about y is about (-226, 320, -226), so the wash's focus (-75, 0, 24) gives an anchor near
    // (-301, 320, -202). Only the position is set; the anchor's rotation carries no view
    // direction.
    a->transform().setLocalPosition(focus + yaw * layout::CameraOffset);
    return a;
}

// The padlock board of the casino's building site takes taps of its own: it opens the casino
// panel. It stands in front of the site's cover, so a tap on the board reaches it first.
void buildCasinoBoard(GameObject& cover) {
    GameObject* board = cover.createChild("Board");
    // Relative to the cover's centre. The shift towards -x and -z is towards the camera, which is
    // what puts this box ahead of the cover's own on a tap's way.
    board->transform().setLocalPosition({-6.0f, 22.0f, -4.0f});
    board->transform().setLocalEulerAngles({0.0f, 45.0f, 0.0f});
    auto* box = board->addComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {26.0f, 19.0f, 2.0f};
    board->addComponent<CasinoBoardBehaviour>();
}

void buildLockCover(GameObject& object, int objectsid, StationBehaviour& station) {
    GameObject* cover = object.createChild("LockCover");
    cover->transform().setLocalPosition(layout::lockSiteCentre(objectsid));
    const glm::vec2 half = layout::lockSiteHalfSize(objectsid);
    auto* box = cover->addComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // The layout gives half sizes on the ground, where y of the 2D vector means depth along z. The
    // pumps' 52 by 30 becomes a box 104 wide and 60 deep, the casino's 40 by 22 one of 80 by 44.
    box->size = {half.x * 2.0f, 20.0f, half.y * 2.0f};
    cover->addComponent<UnLockColliderBehaviour>()->objectsid = objectsid;
    art::LockedCover(*cover, objectsid);
    content::BuildUnlockCaption(*cover, objectsid, station);
    if (objectsid == 2) buildCasinoBoard(*cover);
}

// The crowd and festivity of each popularity level, hidden until bought.
void buildPopularity(GameObject& object, int stationIndex, int objectsid) {
    GameObject* node = object.createChild("Popularity");
    auto* display = node->addComponent<PopularityDisplay>();
    display->stationindex = stationIndex;
    display->objectsid = objectsid;
    // Levels count from 1 but the list from 0, so level n is at levels[n - 1]. Level 0 has no
    // group: nothing is shown for it.
    for (int level = 1; level <= ObjectsClass::MaxPop; ++level) {
        GameObject* group = node->createChild("Level" + std::to_string(level));
        art::PopularityLevel(*group, objectsid, level);
        group->setActive(false);
        display->levels.push_back(group);
    }
}

void buildObject(GameObject& station, int index, int objectsid, StationBehaviour& behaviour) {
    GameObject* object = station.createChild("Objects" + std::to_string(objectsid));
    content::BuildEntrance(*object, objectsid);
    content::BuildParking(*object, objectsid);
    // Looked up after BuildParking, which makes the tap target. With no object at this path the
    // highlight is skipped, and the station's pointers to it stay as they were.
    if (GameObject* cursor = object->find("Park/Cursor"))
        content::BuildParkHighlight(*cursor, objectsid, behaviour);
    GameObject* levels = object->createChild("Levels");
    if (objectsid == 2) {
        for (int l = 1; l <= layout::CasinoLevels; ++l) content::BuildCasinoLevel(*levels, l);
    } else {
        const int count = objectsid == 0 ? layout::WashLevels : layout::PumpLevels;
        for (int l = 1; l <= count; ++l) content::BuildBayLevel(*levels, index, objectsid, l);
        content::BuildTicketBooths(*object, index, objectsid, behaviour);
        content::BuildLanePlots(*object, index, objectsid, behaviour);
    }
    // The wash has no building site, so the captions and tips exist for objects 1 and 2 only.
    if (objectsid != 0) buildLockCover(*object, objectsid, behaviour);
    buildPopularity(*object, index, objectsid);
}

void buildStation(GameObject& stations, int index) {
    GameObject* station = stations.createChild("Station" + std::to_string(index));
    auto* behaviour = station->addComponent<StationBehaviour>();
    GameObject* anchors = station->createChild("Anchors");
    // CameraPos and WashPos start at the same point but are separate objects, so moving one leaves
    // the other in place.
    behaviour->cameraPos = anchor(*anchors, "CameraPos", layout::objectFocus(0));
    behaviour->washLocalPos = anchor(*anchors, "WashPos", layout::objectFocus(0));
    behaviour->gasLocalPos = anchor(*anchors, "GasPos", layout::objectFocus(1));
    behaviour->gamLocalPos = anchor(*anchors, "GamPos", layout::objectFocus(2));
    // The same turned offset that anchor() adds. Subtracting it from an anchor's position gives
    // back the ground point in view, so the two must be changed together.
    behaviour->viewOffset =
        glm::angleAxis(glm::radians(layout::CameraYaw), glm::vec3(0, 1, 0)) * layout::CameraOffset;
    // The unlock tip points at the padlock board of the object's building site.
    behaviour->object1UnLockUIPos = anchors->createChild("GasTip");
    // The tip hangs under Anchors rather than under the cover, so it stays available when the
    // cover is switched off. Both use lockSiteCentre, which keeps them aligned.
    behaviour->object1UnLockUIPos->transform().setLocalPosition(layout::lockSiteCentre(1) +
                                                                art::LockSignTop());
    behaviour->object2UnLockUIPos = anchors->createChild("CasinoTip");
    behaviour->object2UnLockUIPos->transform().setLocalPosition(layout::lockSiteCentre(2) +
                                                                art::LockSignTop());
    art::StationGround(*station, index);
    // Ascending order is required: the wash must add its booths before the pumps do.
    for (int o = 0; o < 3; ++o) buildObject(*station, index, o, *behaviour);
    content::BuildOrnaments(*station, index, *behaviour);
    BuildHiddenTaps(*station);
}
}  // namespace

void BuildStations(GameObject& scenes) {
    GameObject* stations = scenes.createChild("Stations");
    // The stations get no position here, so all of them are laid out in the same frame of their
    // parent; layout values hold for each without an offset.
    for (int i = 0; i < 4; ++i) buildStation(*stations, i);
}
