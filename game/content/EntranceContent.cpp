/*
 * Builds the way into one object of a station: the gate where cars appear, the road they follow,
 * and the parking place with its tap target. Everything is placed on the z band of the object's
 * id, so gate, road and triggers line up. Id 2 is the casino, which has a road and a tap target
 * but no entrance line, parking line or capacity counter.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/spline/Spline.h"
#include "engine/text/TextMesh.h"
#include "game/content/Art.h"
#include "game/content/ObjectContent.h"
#include "game/content/StationLayout.h"
#include "game/framework/TAG.h"
#include "game/scene/CreateCarBehaviour.h"
#include "game/scene/ParkController.h"

using engine::GameObject;

namespace {
// Returns the box so that a caller can set its centre in the same statement.
engine::BoxCollider* trigger(GameObject& o, const glm::vec3& size) {
    auto* box = o.addComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    return box;
}
}  // namespace

namespace content {

void BuildEntrance(GameObject& object, int objectsid) {
    const float z = layout::BandZ[objectsid];
    GameObject* enter = object.createChild("Enter");

    // The gate at the start of the road: a new car is made inside it.
    GameObject* gate = enter->createChild("CreateCarBehaviour");
    gate->transform().setLocalPosition({layout::SpawnX, 0.0f, z});
    // The box is 2 units longer and wider than a car, which leaves 1 unit on every side of a car
    // standing at the spawn point. Raised by 2 and 6 high, it reaches from -1 to 5 and so crosses
    // the road surface.
    trigger(*gate, {layout::CarLength + 2.0f, 6.0f, layout::CarWidth + 2.0f})->center = {0.0f, 2.0f, 0.0f};
    gate->addComponent<CreateCarBehaviour>();

    GameObject* road = enter->createChild("EnterSpline")->createChild("Spline");
    auto* spline = road->addComponent<engine::Spline>();
    // Both roads are straight lines along x from the spawn point. The casino's runs on to its
    // exit, while the others end at EntranceEndX.
    if (objectsid == 2)
        spline->setPoints({{layout::SpawnX, 0.0f, z}, {layout::CasinoExitX, 0.0f, z}});
    else
        spline->setPoints({{layout::SpawnX, 0.0f, z}, {layout::EntranceEndX, 0.0f, z}});

    if (objectsid == 2) return;  // the casino's road has no entrance or parking trigger
    GameObject* line = enter->createChild("EnterTrigger");
    line->setTag(TAG::Enter);
    line->transform().setLocalPosition({layout::EnterX, 0.0f, z});
    // Thin along the road and 8 wide across it, so a car meets the line at a definite point
    // wherever it is within the lane.
    trigger(*line, {1.0f, 6.0f, 8.0f})->center = {0.0f, 2.0f, 0.0f};
}

void BuildParking(GameObject& object, int objectsid) {
    const float z = layout::BandZ[objectsid];
    GameObject* park = object.createChild("Park");
    if (objectsid != 2) {
        GameObject* counter = park->createChild("CarCapacity");
        counter->transform().setLocalPosition({layout::ParkX - 20.0f, 14.0f, z - 10.0f});
        // The same pitch and yaw as the camera, so the counter faces the viewer squarely.
        counter->transform().setLocalEulerAngles({layout::CameraPitch, layout::CameraYaw, 0.0f});
        auto* text = counter->addComponent<engine::TextMesh>();
        text->setFontSize(7.0f);
        text->setColor({1.0f, 1.0f, 1.0f, 1.0f});

        // A car whose front reaches this line stands with its centre on the parking place.
        GameObject* spot = park->createChild("ParkTrigger");
        spot->setTag(TAG::Park);
        // The extra 0.5 is half the trigger's own length; without it a car would stop half a unit
        // short of the place.
        spot->transform().setLocalPosition({layout::ParkX + layout::CarLength * 0.5f + 0.5f, 0.0f, z});
        trigger(*spot, {1.0f, 6.0f, 8.0f})->center = {0.0f, 2.0f, 0.0f};
    }
    // The tap target: the parking lot, or the casino building.
    GameObject* cursor = park->createChild("Cursor");
    // The parking target covers x from ParkX - 64 to ParkX - 4, and the casino's from CasinoStopX
    // - 22 to CasinoStopX + 34. Both lie to the side of the road, starting at z + 3 and z + 10.
    const glm::vec3 where = objectsid == 2 ? glm::vec3(layout::CasinoStopX + 6.0f, 0.0f, z + 30.0f)
                                           : glm::vec3(layout::ParkX - 34.0f, 0.0f, z + 16.0f);
    cursor->transform().setLocalPosition(where);
    trigger(*cursor, objectsid == 2 ? glm::vec3(56.0f, 30.0f, 40.0f) : glm::vec3(60.0f, 4.0f, 26.0f));
    // The id tells the shared cursor behaviour which object was tapped.
    cursor->addComponent<ParkCursorBehaviour>()->objectsid = objectsid;
    art::ParkingArea(*park, objectsid);
}

}  // namespace content
