/*
 * Builds a scene with the model and no screens: four station objects, the registry, one child
 * object for each controller and the advert service. Everything is created between beginLoading
 * and finishLoading. The caller owns the scene and passes it in.
 */
#include "tests/game/support/ModelScene.h"

#include <string>

#include "engine/core/Scene.h"
#include "game/framework/GoManager.h"
#include "game/model/BuffController.h"
#include "game/model/CarManager.h"
#include "game/model/CoinManager.h"
#include "game/model/DailySignIn.h"
#include "game/model/GameController.h"
#include "game/model/OffLineController.h"
#include "game/model/TutorialController.h"
#include "game/services/AdDemoIOS.h"

void BuildModelScene(engine::Scene& scene) {
    scene.beginLoading();
    auto* stations = scene.createObject("[Scenes]")->createChild("Stations");
    // The names run from Station0 to Station3, the index joined on without a separator.
    for (int i = 0; i < 4; ++i) stations->createChild("Station" + std::to_string(i));
    auto* controllers = scene.createObject("[Controllers]");
    controllers->addComponent<GoManager>();
    controllers->createChild("CoinManager")->addComponent<CoinManager>();
    controllers->createChild("TutorialController")->addComponent<TutorialController>();
    controllers->createChild("GameController")->addComponent<GameController>();
    controllers->createChild("CarManager")->addComponent<CarManager>();
    controllers->createChild("DailySignIn")->addComponent<DailySignIn>();
    controllers->createChild("BuffController")->addComponent<BuffController>();
    controllers->createChild("OffLineController")->addComponent<OffLineController>();
    // The advert service gets a root of its own, beside the controllers and not under them.
    scene.createObject("[Ads]")->addComponent<AdDemoIOS>();
    scene.finishLoading();
}
