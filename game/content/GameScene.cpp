#include "game/content/GameScene.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/content/GameEntry.h"
#include "game/framework/GoManager.h"
#include "game/model/BuffController.h"
#include "game/model/CarManager.h"
#include "game/model/CoinManager.h"
#include "game/model/DailySignIn.h"
#include "game/model/GameController.h"
#include "game/model/GameTimer.h"
#include "game/model/ModelStatics.h"
#include "game/model/OffLineController.h"
#include "game/model/TutorialController.h"
#include "game/services/AdDemoIOS.h"

namespace {
void buildControllers(engine::GameObject& game) {
    auto* controllers = game.createChild("[Controllers]");
    controllers->addComponent<GoManager>();
    controllers->createChild("CoinManager")->addComponent<CoinManager>();
    controllers->createChild("TutorialController")->addComponent<TutorialController>();
    controllers->createChild("GameController")->addComponent<GameController>();
    // The car collection is created before the daily sign-in, which reads its daily cars.
    controllers->createChild("CarManager")->addComponent<CarManager>();
    controllers->createChild("DailySignIn")->addComponent<DailySignIn>();
    controllers->createChild("BuffController")->addComponent<BuffController>();
    controllers->createChild("OffLineController")->addComponent<OffLineController>();
}

void buildStations(engine::GameObject& game) {
    auto* stations = game.createChild("[Scenes]")->createChild("Stations");
    for (int i = 0; i < 4; ++i) stations->createChild("Station" + std::to_string(i));
}

void buildCamera(engine::GameObject& game) {
    auto* rig = game.createChild("CameraRig");
    auto* cam = rig->createChild("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setLocalPosition({-300, 420, -300});
    cam->transform().setLocalEulerAngles({45, 45, 0});
    auto* camera = cam->addComponent<engine::Camera>();
    camera->orthographicSize = 150.0f;
}
}  // namespace

void BuildGameScene(engine::Scene& scene, const GameSceneOptions&) {
    scene.beginLoading();
    auto* game = scene.createObject("[Game]");
    game->addComponent<GameEntry>();
    buildControllers(*game);
    game->createChild("[Services]")->addComponent<AdDemoIOS>();
    game->createChild("[GameTimer]")->addComponent<GameTimer>();
    buildStations(*game);
    buildCamera(*game);
    scene.finishLoading();
}

void ResetGameStatics() { ResetModelStatics(); }
