/*
 * Runs the real game scene one frame at a time under the control of a test. Set-up clears the
 * engine and game statics and installs a store, a manual clock and an analytics sink; startGame
 * then builds the scene, and every later step goes through frame, which moves the clock and the
 * scene together. The helpers for spawners, layouts, parking and presses work on that scene, so
 * they need startGame to have run.
 */
#include "tests/game/support/GameFixture.h"

#include "engine/clock/Clock.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "engine/reset/EngineReset.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/content/GameScene.h"
#include "game/framework/GoManager.h"
#include "game/model/TutorialController.h"
#include "game/scene/CarGenerator.h"
#include "game/scene/CarGeneratorChild.h"
#include "game/scene/LevelController.h"
#include "game/scene/ParkController.h"

void GameFixture::SetUp() {
    engine::resetEngineStatics();
    ResetGameStatics();
    engine::Settings::install(store.get());
    engine::Clock::setManual(engine::DateTime::fromParts(2026, 12, 23, 10, 0, 0));
    engine::Analytics::install(analytics);
    engine::Paths::setResourceDir(SUDS_RESOURCE_DIR);
}

void GameFixture::TearDown() {
    scene.reset();
    engine::resetEngineStatics();
    ResetGameStatics();
}

void GameFixture::startGame(bool returningPlayer, bool quietSpawners) {
    // The sign-in is written only when the store has none, so a restart keeps what the earlier run
    // stored.
    if (returningPlayer && signedToday && !engine::Settings::hasKey("LastSignDay")) {
        engine::Settings::setInt("Day0", 1);
        engine::Settings::setString("LastSignDay", engine::Clock::now().toDateText());
    }
    scene = std::make_unique<engine::Scene>();
    BuildGameScene(*scene);
    // Set once the scene is built but before its first frame, so that frame already runs with the
    // tutorial over.
    if (returningPlayer) TutorialController::setTutorialIndex(10);
    if (quietSpawners)
        for (const auto& row : GoManager::GetController<CarGenerator>()->generatorList)
            for (CarGeneratorChild* s : row) s->createTimer = 1e9f;
    frame();
}

void GameFixture::restart(bool returningPlayer, bool quietSpawners) {
    // The quit is announced while the scene still exists. The engine statics are not reset here,
    // so the store, the clock's date and the installed analytics carry over into the new run.
    engine::Application::notifyQuit();
    scene.reset();
    store->flush();
    ResetGameStatics();
    engine::Time::reset();
    startGame(returningPlayer, quietSpawners);
}

void GameFixture::frame(float dt) {
    // The clock moves first, so the scene sees the new time. The input's new frame begins after
    // the scene has run, so a press made between two frames is still there for the next one.
    engine::Clock::advance(dt);
    scene->frame(dt);
    engine::Input::beginFrame();
}

void GameFixture::runSeconds(double seconds, float dt) {
    // Half a frame is added to round to the nearest count. Two seconds divided by the float 1/60
    // comes just under 120, and plain truncation would run 119 frames.
    const int frames = static_cast<int>(seconds / dt + 0.5);
    for (int i = 0; i < frames; ++i) frame(dt);
}

bool GameFixture::runUntil(const std::function<bool()>& condition, double seconds, float dt) {
    const int frames = static_cast<int>(seconds / dt + 0.5);
    for (int i = 0; i < frames; ++i) {
        // Checked before each frame and once more after the last, so a condition that already
        // holds costs no game time.
        if (condition()) return true;
        frame(dt);
    }
    return condition();
}

CarGeneratorChild& GameFixture::spawner(int station, int objectsid) {
    return *GoManager::GetController<CarGenerator>()->At(station, objectsid);
}

LevelControllerChild& GameFixture::layout(int station, int objectsid) {
    return *GoManager::GetController<LevelController>()->At(station, objectsid);
}

ParkControllerChild& GameFixture::parking(int station, int objectsid) {
    return *GoManager::GetController<ParkController>()->At(station, objectsid);
}

void GameFixture::press(glm::vec2 at) {
    engine::Input::pointerPressed(at);
}
void GameFixture::release(glm::vec2 at) {
    engine::Input::pointerReleased(at);
}

void GameFixture::tap(glm::vec2 at) {
    // Press and release get a frame each, so the scene sees the pointer down before it goes up; a
    // tap therefore takes two frames of game time.
    press(at);
    frame();
    release(at);
    frame();
}

glm::vec2 GameFixture::centreOf(const engine::Component* element) {
    return element->gameObject().getComponent<engine::RectTransform>()->screenRect().center();
}

void GameFixture::pressOn(const engine::Component* element) {
    tap(centreOf(element));
}
