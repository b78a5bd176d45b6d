/*
 * Assembles the controllers that serve the whole scene and hands them the templates and the camera
 * they work with. The single managers come first, then the generator, level and park controllers
 * with their station and object tables, then the camera controller with its limits, and last the
 * effect pools. Child order and list indexes act as keys in the tables and pools, so nodes must
 * not be reordered or left out.
 */
#include "game/content/ControllerContent.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/content/Art.h"
#include "game/content/CarTemplates.h"
#include "game/content/StationLayout.h"
#include "game/framework/GoManager.h"
#include "game/model/BuffController.h"
#include "game/model/CarManager.h"
#include "game/model/CoinManager.h"
#include "game/model/DailySignIn.h"
#include "game/model/GameController.h"
#include "game/model/GiftManager.h"
#include "game/model/OffLineController.h"
#include "game/model/TutorialController.h"
#include "game/scene/CameraController.h"
#include "game/scene/CarGenerator.h"
#include "game/scene/CarGeneratorChild.h"
#include "game/scene/LevelController.h"
#include "game/scene/ObjectPoolController.h"
#include "game/scene/ParkController.h"

using engine::GameObject;

namespace {
// Child i a station, its child j an object, each carrying a T.
template <typename T>
void buildTable(GameObject& owner, const std::function<void(T&)>& setUp = {}) {
    // Makes 4 stations with 3 objects each, so 12 components of type T. The creation order gives
    // each node its child index.
    for (int i = 0; i < 4; ++i) {
        GameObject* station = owner.createChild("Station" + std::to_string(i));
        for (int j = 0; j < 3; ++j) {
            T* c = station->createChild("Objects" + std::to_string(j))->template addComponent<T>();
            // An empty function is the default and must not be called, hence the test.
            if (setUp) setUp(*c);
        }
    }
}

// The eight spheres each have a collider and a body of their own, so they can fly apart
// separately; all start at the burst's own position.
GameObject* buildSphereBurst(GameObject& parent, const std::string& name) {
    GameObject* burst = parent.createChild(name);
    burst->addComponent<DestroyEffect>();
    for (int s = 0; s < 8; ++s) {
        GameObject* sphere = burst->createChild("Sphere" + std::to_string(s));
        sphere->addComponent<engine::SphereCollider>()->radius = 0.5f;
        sphere->addComponent<engine::Rigidbody>();
        sphere->addComponent<DestroyBase>();
    }
    return burst;
}

// The look function fills the new node with its visuals, which lets sparkle and earning effects
// share this code.
GameObject* buildEffect(GameObject& parent, const std::string& name, void (*look)(GameObject&)) {
    GameObject* effect = parent.createChild(name);
    effect->addComponent<ObjectBase>();
    look(*effect);
    return effect;
}

// One effect of a kind (0 sphere burst, 1 upgrade sparkle, 3 earning burst).
GameObject* buildKind(GameObject& parent, int kind, const std::string& name) {
    switch (kind) {
        case 0:
            return buildSphereBurst(parent, name);
        case 1:
            return buildEffect(parent, name, art::SparkleEffect);
        case 3:
            return buildEffect(parent, name, art::EarningEffect);
        // Kind 2 has no effect and ends here, so callers must cope with null.
        default:
            return nullptr;
    }
}

void buildPools(GameObject& controllers, GameObject& templates) {
    GameObject* poolNode = controllers.createChild("ObjectPoolController");
    auto* pools = poolNode->addComponent<ObjectPoolController>();
    // A few members of each kind are laid out ahead; a pool grows from its template when all are busy.
    const int members[] = {1, 4, 0, 6};
    // The loop index is the kind, for the template list and for the "Kind" nodes alike. Kind 2
    // still gets a null entry and an empty node; skipping it would move the earning burst from
    // index 3 to 2.
    for (int k = 0; k < 4; ++k) {
        pools->templateList.push_back(buildKind(templates, k, "Effect" + std::to_string(k)));
        GameObject* kind = poolNode->createChild("Kind" + std::to_string(k));
        // Lays out 1 burst, 4 sparkles and 6 earning effects. These sit below the controllers and
        // not below the templates, so each is switched off by itself until needed.
        for (int m = 0; m < members[k]; ++m)
            if (GameObject* member = buildKind(*kind, k, "Effect" + std::to_string(m)))
                member->setActive(false);
    }
}
}  // namespace

void BuildControllers(GameObject& controllers, const CarTemplates& cars, GameObject& camera,
                      GameObject& effectTemplates) {
    // GoManager sits on the controllers' root itself, while each manager after it gets a child of
    // its own.
    controllers.addComponent<GoManager>();
    controllers.createChild("CoinManager")->addComponent<CoinManager>();
    controllers.createChild("TutorialController")->addComponent<TutorialController>();
    controllers.createChild("GameController")->addComponent<GameController>();
    // The car collection is created before the daily sign-in, which reads its daily cars.
    controllers.createChild("CarManager")->addComponent<CarManager>();
    controllers.createChild("DailySignIn")->addComponent<DailySignIn>();
    controllers.createChild("GiftManager")->addComponent<GiftManager>();
    controllers.createChild("BuffController")->addComponent<BuffController>();
    controllers.createChild("OffLineController")->addComponent<OffLineController>();

    GameObject* generatorNode = controllers.createChild("CarGenerator");
    auto* generator = generatorNode->addComponent<CarGenerator>();
    generator->levelCarTemplates = cars.level;
    generator->itemLevelCarTemplates = cars.itemLevel;
    generator->coinCarTemplates = cars.coin;
    generator->researchCarTemplates = cars.research;
    // Every one of the 12 spawners receives the same daily, VIP and boost lists. The lambda holds
    // `cars` by reference, which is fine because buildTable calls it before returning.
    buildTable<CarGeneratorChild>(*generatorNode, [&](CarGeneratorChild& spawner) {
        spawner.dailyCarTemplates = cars.daily;
        spawner.vipTemplates = cars.vip;
        spawner.buffTemplates = cars.boost;
    });
    GameObject* levelNode = controllers.createChild("LevelController");
    levelNode->addComponent<LevelController>();
    buildTable<LevelControllerChild>(*levelNode);
    GameObject* parkNode = controllers.createChild("ParkController");
    parkNode->addComponent<ParkController>();
    buildTable<ParkControllerChild>(*parkNode);

    GameObject* cameraNode = controllers.createChild("CameraController");
    auto* cameraController = cameraNode->addComponent<CameraController>();
    cameraController->cameraTrans = &camera;
    GameObject* mask = cameraNode->createChild("Mask");
    mask->setActive(false);
    cameraController->mask = mask;
    // The camera may go a little beyond the objects' anchors in every direction.
    glm::vec2 lo(1e9f), hi(-1e9f);
    // Turns the camera offset by the same yaw that the camera rig has, so the points below are
    // real camera positions and not positions over the ground focus.
    const glm::quat yaw = glm::angleAxis(glm::radians(layout::CameraYaw), glm::vec3(0, 1, 0));
    for (int o = 0; o < 3; ++o) {
        const glm::vec3 p = layout::objectFocus(o) + yaw * layout::CameraOffset;
        // The limits start at huge opposite values, so the first point replaces both. Only x and z
        // count; the height is dropped, and the y of these 2D vectors holds the world's z.
        lo = glm::min(lo, glm::vec2(p.x, p.z));
        hi = glm::max(hi, glm::vec2(p.x, p.z));
    }
    // The margin is 90 units on each side. If the three camera x values were 10, 40 and 70, the
    // camera could move from -80 to 160.
    cameraController->MinPos = lo - glm::vec2(90.0f);
    cameraController->MaxPos = hi + glm::vec2(90.0f);

    buildPools(controllers, effectTemplates);
}
