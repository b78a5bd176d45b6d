/*
 * Builds station parts that start in a fixed state and are switched later, and records a pointer
 * to each in the StationBehaviour, which is the only link back to them. Node positions already
 * include the object's band along z, so the parent object must stay at the station's origin. The
 * ticket list is shared by the wash and the pumps, which makes the order of those two calls
 * matter; the lane plots and park highlights are stored by object id instead.
 */
#include "game/content/SceneryContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/TweenAnimation.h"
#include "game/content/Art.h"
#include "game/content/StationLayout.h"
#include "game/scene/StationBehaviour.h"

using engine::GameObject;

namespace {
// Lanes equals the last and largest entry of layout::BayCount. WashBooths is also where the pumps'
// booths begin in the shared ticket list.
constexpr int WashBooths = 3, PumpBooths = 4, OrnamentGroups = 13, Lanes = 6;

// Adds an endless back-and-forth tween. As it is relative, `to` is an offset from the starting
// value: 0.04 on a scale of 1 swings between 1 and 1.04. `seconds` covers one direction, so a full
// cycle takes twice that.
engine::TweenAnimation* loop(GameObject& o, engine::TweenAnimation::Kind kind, const glm::vec3& to,
                             float seconds, int objectsid) {
    auto* t = o.addComponent<engine::TweenAnimation>();
    t->kind = kind;
    t->isRelative = true;
    t->to = to;
    t->duration = seconds;
    t->ease = engine::Ease::InOutQuad;
    t->loops = -1;
    t->loopType = engine::LoopType::Yoyo;
    // The scenery plays and pauses them by id as upgrades become affordable or not.
    t->autoPlay = false;
    // The id is per object, not per tween: the badge and the outline of object 0 both carry
    // "ParkTween0", so one call by id reaches the two together.
    t->id = "ParkTween" + std::to_string(objectsid);
    return t;
}

// A text standing up to the camera, at `scale`: its font size is in its own units.
engine::TextMesh* cameraFacingText(GameObject& o, float scale, float fontSize, const glm::vec4& color) {
    // This replaces any scale the object had. The size in the parent's units is font size times
    // scale: the lane signs use 30 at 1/6, which gives 5.
    o.transform().setLocalScale(glm::vec3(scale));
    auto* text = o.addComponent<engine::TextMesh>();
    text->setFontSize(fontSize);
    text->setColor(color);
    return text;
}

// The building level whose layout first has a bay on lane `lane`.
int levelOpening(int lane) {
    // Lanes count from 0, so lane n exists once a level has more than n bays. Lane 1 opens at
    // level 2 (2 bays), lane 3 at level 7 (4 bays) and lane 5 at level 15 (6 bays).
    for (int level = 1; level <= layout::WashLevels; ++level)
        if (layout::BayCount[level - 1] > lane) return level;
    // One past the last level: a lane that no layout reaches never counts as open.
    return layout::WashLevels + 1;
}
}  // namespace

namespace content {

// Must run for the wash before the pumps. Both append to station.tickets, so pump grade g is found
// at 3 + g only if the wash's three booths are already there.
void BuildTicketBooths(GameObject& object, int stationIndex, int objectsid, StationBehaviour& station) {
    const float z = layout::BandZ[objectsid];
    GameObject* tickets = object.createChild("Tickets");
    tickets->transform().setLocalPosition({layout::BoothX, 0.0f, z + layout::BoothZ});
    const int count = objectsid == 0 ? WashBooths : PumpBooths;
    for (int grade = 0; grade < count; ++grade) {
        GameObject* booth = tickets->createChild("Booth" + std::to_string(grade));
        art::TicketBooth(*booth, stationIndex, objectsid, grade);
        booth->setActive(false);
        station.tickets.push_back(booth);
    }
    GameObject* spark = tickets->createChild("Spark");
    art::TicketSparkle(*spark);
    spark->setActive(false);
    (objectsid == 0 ? station.spark : station.spark2) = spark;
}

void BuildOrnaments(GameObject& stationObject, int stationIndex, StationBehaviour& station) {
    GameObject* node = stationObject.createChild("Ornaments");
    for (int i = 0; i < OrnamentGroups; ++i) {
        GameObject* group = node->createChild("Group" + std::to_string(i));
        art::OrnamentGroup(*group, stationIndex, i);
        group->setActive(false);
        station.ornaments.push_back(group);
    }
}

// The wash and the pumps keep the highlight's renderer, so that its material can be swapped
// between canmat and cantmat. The casino keeps the whole object, to be shown or hidden.
void BuildParkHighlight(GameObject& cursor, int objectsid, StationBehaviour& station) {
    GameObject* highlight = cursor.createChild("Highlight");
    engine::MeshRenderer* look = art::ParkHighlight(*highlight, objectsid);
    // The badge bobs over the target; the outline of a parking lot breathes.
    if (GameObject* badge = highlight->find("Badge"))
        loop(*badge, engine::TweenAnimation::Kind::LocalMove, {0.0f, 2.5f, 0.0f}, 0.6f, objectsid);
    // The casino leaves here: its badge still bobs, but it gets no breathing outline and no slot
    // in parkCurors.
    if (objectsid == 2) {
        station.casinoCursor = highlight;
        highlight->setActive(false);
        return;
    }
    loop(*highlight, engine::TweenAnimation::Kind::Scale, glm::vec3(0.04f), 0.6f, objectsid);
    // Grows the list just enough for this id, so the calls may come in either order. If the pumps
    // came first, slot 0 would hold null until the wash fills it.
    if (station.parkCurors.size() <= static_cast<std::size_t>(objectsid))
        station.parkCurors.resize(static_cast<std::size_t>(objectsid) + 1, nullptr);
    station.parkCurors[static_cast<std::size_t>(objectsid)] = look;
    station.canmat = art::HighlightMaterial(true);
    station.cantmat = art::HighlightMaterial(false);
}

void BuildUnlockCaption(GameObject& cover, int objectsid, StationBehaviour& station) {
    GameObject* caption = cover.createChild("Caption");
    caption->transform().setLocalPosition(art::LockSignTop() + glm::vec3(0.0f, 7.0f, 0.0f));
    // Turned to the camera's own angles, the caption lies flat to the screen, and its local -z
    // points at the viewer. That is why the text sits at z -0.6, in front of the plate.
    caption->transform().setLocalEulerAngles({layout::CameraPitch, layout::CameraYaw, 0.0f});
    art::CaptionPlate(*caption);
    const float scale = 1.0f / 7.0f;
    const glm::vec4 white(1.0f);
    GameObject* textObject = caption->createChild("Text");
    textObject->transform().setLocalPosition({0.0f, 0.0f, -0.6f});
    engine::TextMesh* text = cameraFacingText(*textObject, scale, StationBehaviour::CaptionFontSize, white);
    // Its first child draws Thai, in the Thai face (the scenery swaps them on a Thai device).
    GameObject* thai = textObject->createChild("ThaiText");
    thai->setActive(false);
    static const engine::Font thaiFace = engine::Font::thai(engine::FontWeight::Bold);
    // Scale 1 here, because the child already inherits the 1/7 of its parent text; repeating it
    // would shrink the Thai to 1/49.
    engine::TextMesh* thaiText = cameraFacingText(*thai, 1.0f, StationBehaviour::CaptionFontSize, white);
    thaiText->setFont(thaiFace);
    text->setFont(engine::Font::defaultFont(engine::FontWeight::Bold));
    (objectsid == 1 ? station.object1UnLockText : station.object2UnLockText) = text;
}

void BuildLanePlots(GameObject& object, int stationIndex, int objectsid, StationBehaviour& station) {
    GameObject* plots = object.createChild("Plots");
    const float bandZ = layout::BandZ[objectsid];
    // Lane 0 gets no plot, since level 1 already has its bay. The plot of lane n is therefore at
    // index n - 1 of the object's list.
    for (int lane = 1; lane < Lanes; ++lane) {
        GameObject* plot = plots->createChild("Lane" + std::to_string(lane));
        plot->transform().setLocalPosition({layout::BayX, 0.0f, bandZ + layout::laneZ(lane)});
        art::LanePlot(*plot, stationIndex, objectsid, lane);
        StationBehaviour::LanePlot entry;
        entry.plot = plot;
        entry.opensAt = levelOpening(lane);
        if (GameObject* board = plot->find("Sign/Board")) {
            GameObject* label = board->createChild("Text");
            label->transform().setLocalPosition({3.0f, 0.0f, -0.6f});
            entry.sign = cameraFacingText(*label, 1.0f / 6.0f, 30.0f, glm::vec4(1.0f));
            entry.sign->setFont(engine::Font::defaultFont(engine::FontWeight::Bold));
        }
        plot->setActive(false);
        // push_back stores a copy, so the entry must be complete by now; later changes to the
        // local one would be lost.
        station.lanePlots[static_cast<std::size_t>(objectsid)].push_back(entry);
    }
}

}  // namespace content
