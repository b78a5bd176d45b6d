/*
 * Runs the model's controllers in a small scene of their own, with the effects played and the coin
 * texts broadcast collected in lists. Set-up resets the statics and installs the store, clock and
 * analytics; startGame builds the scene and runs one frame, and restart does so again on the same
 * store. The two lists are not cleared by a restart.
 */
#include "tests/game/support/ModelFixture.h"

#include "tests/game/support/ModelScene.h"

#include "engine/reset/EngineReset.h"
#include "engine/time/Time.h"
#include "game/framework/GoManager.h"
#include "game/model/BuffController.h"
#include "game/model/CarManager.h"
#include "game/model/CoinManager.h"
#include "game/model/DailySignIn.h"
#include "game/model/GameController.h"
#include "game/model/OffLineController.h"
#include "game/model/TutorialController.h"
#include "game/services/AdDemoIOS.h"
#include "game/services/SFXManager.h"

void ModelFixture::SetUp() {
    engine::resetEngineStatics();
    ResetModelStatics();
    engine::Settings::install(store.get());
    engine::Clock::setManual(engine::DateTime::fromParts(2026, 12, 23, 10, 0, 0));
    engine::Analytics::install(analytics);
    SFXManager::Played.add([this](int i) { sounds.push_back(i); });
}

void ModelFixture::TearDown() {
    scene.reset();
    engine::resetEngineStatics();
    ResetModelStatics();
}

engine::Scene& ModelFixture::startGame() {
    scene = std::make_unique<engine::Scene>();
    BuildModelScene(*scene);
    // Added before the first frame, so that broadcasts made during it are collected too.
    CoinManager::UpdateCoin.add([this](const std::string& s) { coinBroadcasts.push_back(s); });
    // The clock moves with game time, as in the running game.
    engine::Clock::advance(1.0f / 60);
    scene->frame(1.0f / 60);
    return *scene;
}

void ModelFixture::runSeconds(double seconds, float dt) {
    const int frames = static_cast<int>(seconds / dt + 0.5);
    for (int i = 0; i < frames; ++i) {
        engine::Clock::advance(dt);
        scene->frame(dt);
    }
}

engine::Scene& ModelFixture::restart() {
    scene.reset();
    ResetModelStatics();
    engine::Time::reset();
    // Added again after the model's statics are reset and before the new scene starts, so its
    // first sounds are recorded.
    SFXManager::Played.add([this](int i) { sounds.push_back(i); });
    return startGame();
}
