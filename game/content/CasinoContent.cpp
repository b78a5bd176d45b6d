/*
 * Builds one level of the casino as its own object, with a sign in two languages, a stop trigger
 * on the road and the building art for that level. Each level starts switched off, so several can
 * share one place until one of them is turned on.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/text/TextMesh.h"
#include "game/content/Art.h"
#include "game/content/ObjectContent.h"
#include "game/content/StationLayout.h"
#include "game/framework/TAG.h"
#include "game/scene/LevelController.h"

using engine::GameObject;

namespace content {

void BuildCasinoLevel(GameObject& levels, int level) {
    const float z = layout::BandZ[2];
    GameObject* root = levels.createChild("Level" + std::to_string(level));
    root->setActive(false);
    root->addComponent<GamblingLevelBehaviour>();

    // The sign: its first child carries the caption; that text's first child is the Thai caption.
    GameObject* sign = root->createChild("Sign");
    // The sign rises with the level by 1.5 units a step: level 2 puts it at a height of 37.
    sign->transform().setLocalPosition(
        {layout::CasinoSignX, 34.0f + 1.5f * static_cast<float>(level), z + layout::CasinoSignZ});
    sign->transform().setLocalEulerAngles({layout::CameraPitch, layout::CameraYaw, 0.0f});
    auto* caption = sign->createChild("Text")->addComponent<engine::TextMesh>();
    caption->setFontSize(9.0f);
    caption->setColor({1.0f, 0.86f, 0.25f, 1.0f});
    // child(0) is the "Text" node made just above; another child created before it would take its
    // place here and break the caption lookup.
    GameObject* thai = sign->child(0)->createChild("ThaiText");
    thai->setActive(false);
    auto* thaiCaption = thai->addComponent<engine::TextMesh>();
    thaiCaption->setFontSize(9.0f);
    thaiCaption->setColor({1.0f, 0.86f, 0.25f, 1.0f});

    // The stop in front of the building, on the casino road.
    GameObject* stop = root->createChild("Stop");
    stop->setTag(TAG::Wash);
    // The box is 1 unit long, so the half unit puts its near face half a car length past the
    // stopping place. A car whose front touches it has its centre at CasinoStopX.
    stop->transform().setLocalPosition({layout::CasinoStopX + layout::CarLength * 0.5f + 0.5f, 0.0f, z});
    auto* box = stop->addComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {1.0f, 6.0f, 8.0f};
    box->center = {0.0f, 2.0f, 0.0f};

    art::Casino(*root, level);
}

}  // namespace content
