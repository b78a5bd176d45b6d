/*
 * Builds the object tree for one building level of a wash or pump area. Each bay gets two nodes of
 * the same name: one under "Splines" with the car's way in and out, and one under "Washs" with its
 * trigger volume, lamps, behaviour and look. Both take their z from the same band and lane offset,
 * so a path and its bay line up as long as the two parents share one frame.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/spline/Spline.h"
#include "engine/tween/TweenAnimation.h"
#include "game/content/Art.h"
#include "game/content/ObjectContent.h"
#include "game/content/StationLayout.h"
#include "game/framework/TAG.h"
#include "game/scene/LevelController.h"
#include "game/scene/WashBehaviour.h"

using engine::GameObject;

namespace {
// The path of a bay: from the parking place up to its lane, then along the lane through the bay.
void addBayPaths(GameObject& splines, float bandZ, int bay) {
    // The same sum places the bay node in addBay; change both together or cars will drive beside
    // their bay.
    const float lane = bandZ + layout::laneZ(bay);
    GameObject* chain = splines.createChild("Bay" + std::to_string(bay));
    chain->createChild("Path")->addComponent<engine::Spline>()->setPoints({{layout::ParkX, 0.0f, bandZ},
                                                                           {layout::LaneTurnX, 0.0f, bandZ},
                                                                           {layout::LaneTurnX, 0.0f, lane},
                                                                           {layout::LaneEndX, 0.0f, lane}});
    // Starts at the very point where "Path" ends, so a car can pass from one to the other without
    // a jump.
    chain->createChild("Exit")->addComponent<engine::Spline>()->setPoints(
        {{layout::LaneEndX, 0.0f, lane}, {layout::ExitX, 0.0f, lane}});
}

void addFoam(GameObject& bay) {
    GameObject* foam = bay.createChild("Foam");
    foam->transform().setLocalPosition({(layout::BayVolumeFrom + layout::BayVolumeTo) * 0.5f, 9.0f, 0.0f});
    foam->transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});  // sprays downwards
    auto* p = foam->addComponent<engine::ParticleEmitter>();
    p->shape = engine::ParticleEmitter::Shape::Box;
    p->boxSize = {30.0f, 1.0f, 6.0f};
    p->lifetime = 1.2f;
    p->startSpeed = 3.0f;
    p->startSize = 1.6f;
    // Puffs double in size while their alpha falls from 0.9 to 0, so they fade out instead of
    // popping.
    p->endSize = 3.2f;
    p->startColor = {1.0f, 1.0f, 1.0f, 0.9f};
    p->endColor = {0.8f, 0.92f, 1.0f, 0.0f};
    p->gravity = {0.0f, -4.0f, 0.0f};
}

// The brush gantry that follows the car through a wash bay, with its two spinning brushes.
void addGantry(GameObject& bay) {
    GameObject* gantry = bay.createChild("Follow");
    gantry->transform().setLocalPosition({WashBehaviour::GantryStart, 0.0f, 0.0f});
    for (const char* side : {"BrushLeft", "BrushRight"}) {
        GameObject* brush = gantry->createChild(side);
        // Index 5 is the first letter after "Brush", so 'L' picks the left side; renaming the
        // brushes would break this test.
        brush->transform().setLocalPosition({0.0f, 0.0f, side[5] == 'L' ? 4.2f : -4.2f});
        auto* spin = brush->addComponent<engine::TweenAnimation>();
        spin->kind = engine::TweenAnimation::Kind::Rotate;
        // The brushes turn in opposite directions, a full turn in 0.8 seconds, which is 450
        // degrees a second.
        spin->to = {0.0f, side[5] == 'L' ? 360.0f : -360.0f, 0.0f};
        spin->duration = 0.8f;
        // Constant speed, so there is no slowing down at the end of a turn.
        spin->ease = engine::Ease::Linear;
        spin->loops = -1;
        // The brushes stay still until something starts the tween.
        spin->autoPlay = false;
    }
}

void addBay(GameObject& washs, int stationIndex, int objectsid, int level, float bandZ, int bay) {
    GameObject* node = washs.createChild("Bay" + std::to_string(bay));
    node->setTag(TAG::Wash);
    node->transform().setLocalPosition({layout::BayX, 0.0f, bandZ + layout::laneZ(bay)});
    auto* volume = node->addComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {layout::BayVolumeTo - layout::BayVolumeFrom, 8.0f, 8.0f};
    // Size and centre come from the same two ends: from -10 to 20 would give a length of 30
    // centred on 5. In height the box spans -1 to 7, so it reaches below the road surface.
    volume->center = {(layout::BayVolumeFrom + layout::BayVolumeTo) * 0.5f, 3.0f, 0.0f};

    GameObject* lamps = node->createChild("WashEnter");
    // The lamps hang 2 units before the volume begins, with green 2.2 below red.
    lamps->transform().setLocalPosition({layout::BayVolumeFrom - 2.0f, 12.0f, 5.5f});
    lamps->createChild("LampRed")->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    lamps->createChild("LampGreen")->transform().setLocalPosition({0.0f, -2.2f, 0.0f});

    auto* wash = node->addComponent<WashBehaviour>();
    if (objectsid == 0) {
        addGantry(*node);
        addFoam(*node);
    } else {
        GameObject* pump = node->createChild("Pump");
        pump->transform().setLocalPosition({layout::PumpX, 0.0f, 6.0f});
        GameObject* ring = node->createChild("PumpUi");
        ring->transform().setLocalPosition({layout::PumpX, 14.0f, 0.0f});
        // Set for pumps only; in a wash bay this function leaves both pointers as WashBehaviour
        // made them.
        wash->gasPos = pump;
        wash->gasUiEffectPos = ring;
    }
    art::Bay(*node, objectsid, level, bay, stationIndex);
}
}  // namespace

namespace content {

void BuildBayLevel(GameObject& levels, int stationIndex, int objectsid, int level) {
    // Used as an index without a check, so objectsid must have an entry in BandZ.
    const float bandZ = layout::BandZ[objectsid];
    GameObject* root = levels.createChild("Level" + std::to_string(level));
    // The level is built switched off, and nothing here turns it on.
    root->setActive(false);
    root->addComponent<LevelBehaviour>();
    GameObject* splines = root->createChild("Splines");
    GameObject* washs = root->createChild("Washs");
    // Levels count from 1: level 1 reads entry 0, and level 0 would read before the table.
    const int bays = layout::BayCount[level - 1];
    for (int b = 0; b < bays; ++b) {
        addBayPaths(*splines, bandZ, b);
        addBay(*washs, stationIndex, objectsid, level, bandZ, b);
    }
}

}  // namespace content
