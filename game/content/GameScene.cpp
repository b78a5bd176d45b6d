/*
 * Builds the game scene in the order its parts depend on: input first, then the entry object,
 * templates, camera, controllers, services, stations and interface, all below "[Game]". The car
 * templates are made early because the controllers, the portrait studio and the reward interface
 * are all given them. The building takes place between beginLoading and finishLoading.
 */
#include "game/content/GameScene.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerPicker.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/text/Font.h"
#include "engine/ui/UiInput.h"
#include "game/content/CarTemplates.h"
#include "game/content/ControllerContent.h"
#include "game/content/GameEntry.h"
#include "game/content/PersistentContent.h"
#include "game/content/PortraitContent.h"
#include "game/content/StationContent.h"
#include "game/content/StationLayout.h"
#include "game/content/dev/DeveloperTools.h"
#include "game/content/ui/InterfaceContent.h"
#include "game/content/ui/RewardContent.h"
#include "game/framework/GoManager.h"
#include "game/model/GameTimer.h"
#include "game/model/GiftManager.h"
#include "game/model/RemoteConfigInit.h"
#include "game/scene/CarRenderCamera.h"
#include "game/services/AdDemoIOS.h"
#include "game/ui/UiWiring.h"

using engine::GameObject;

namespace {
GameObject* buildCamera(GameObject& game) {
    GameObject* rig = game.createChild("CameraRig");
    // The rig holds the yaw and the camera below it only the pitch, so the view tilts without
    // rolling and the horizontal heading stays separate.
    rig->transform().setLocalEulerAngles({0.0f, layout::CameraYaw, 0.0f});
    GameObject* cam = rig->createChild("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setLocalEulerAngles({layout::CameraPitch, 0.0f, 0.0f});
    const glm::quat yaw = glm::angleAxis(glm::radians(layout::CameraYaw), glm::vec3(0, 1, 0));
    // Sets a world position, so the yaw has to be applied to the offset by hand. It is the same
    // sum from which BuildControllers derives the camera limits, so the start over object 0 lies
    // inside them.
    cam->transform().setPosition(layout::objectFocus(0) + yaw * layout::CameraOffset);
    auto* camera = cam->addComponent<engine::Camera>();
    camera->orthographicSize = layout::OrthographicSize;
    camera->nearClip = 1.0f;
    camera->farClip = 2000.0f;
    // The listener sits on the camera, so sound is heard from where the player looks.
    cam->addComponent<engine::AudioListener>();
    return cam;
}

void buildLight(GameObject& game) {
    GameObject* sun = game.createChild("Sun");
    sun->transform().setLocalEulerAngles({55.0f, 20.0f, 0.0f});
    sun->addComponent<engine::Light>();
}
}  // namespace

void BuildGameScene(engine::Scene& scene, const GameSceneOptions&) {
    RegisterPersistentObjects();
    scene.beginLoading();
    // The interface hears of a press before the world does.
    engine::UiInput::install(scene);
    engine::PointerPicker::of(scene);
    GameObject* game = scene.createObject("[Game]");
    // The face the entry gives every interface text on a Thai device.
    static const engine::Font thai = engine::Font::thai();
    // The entry keeps only a pointer to the font, so the font is static: it is made on the first
    // build and lasts until the program ends.
    game->addComponent<GameEntry>()->font = &thai;

    GameObject* templates = game->createChild("[Templates]");
    // Switched off before anything is built below it, so no template is ever active in the scene;
    // copies have to be placed under another parent to show.
    templates->setActive(false);
    // The struct is local, but the objects it points to belong to the templates node and live on
    // with the scene.
    const CarTemplates cars = BuildCarTemplates(*templates->createChild("Cars"));
    GameObject* effects = templates->createChild("Effects");

    GameObject* camera = buildCamera(*game);
    BuildControllers(*game->createChild("[Controllers]"), cars, *camera, *effects);
    game->createChild("[Services]")->addComponent<AdDemoIOS>();
    game->createChild("[RemoteConfig]")->addComponent<RemoteConfigInit>();
    game->createChild("[GameTimer]")->addComponent<GameTimer>();
    BuildStations(*game->createChild("[Scenes]"));
    buildLight(*game);
    // The collection's panels show the studio's models: the studio comes first.
    CarRenderCamera* portraits = BuildPortraitStudio(*game, cars);
    BuildInterface(*game);
    BuildRewardInterface(*game, cars);
    BuildDeveloperTools(*game);
    // Found by name, so this text must match the node created for BuildControllers above. It has
    // to wait until the studio exists, as it passes on the studio's camera.
    game->find("[Controllers]")
        ->createChild("CameraRenderCarController")
        ->addComponent<CameraRenderCarController>()
        ->carrendercamera = portraits;
    // Comes last, when the objects and the links between them, such as carrendercamera, are in
    // place.
    scene.finishLoading();
}

// Resets the interface's statics only; the font held in BuildGameScene stays and is used again by
// the next build.
void ResetGameStatics() {
    ResetInterfaceStatics();
}
