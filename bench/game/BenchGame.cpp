/*
 * Builds the whole game scene on a caller's store, steps it by hand and counts its cars. Much of
 * the game's state lives in statics that the constructor and destructor both reset, so two of
 * these must not be alive at once. The constructor already runs one frame; makeBusy, where wanted,
 * comes next, and the counts are read after further frames.
 */
#include "bench/game/BenchGame.h"

#include <fstream>
#include <string>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "engine/reset/EngineReset.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "game/content/Bot.h"
#include "game/content/GameScene.h"
#include "game/framework/GoManager.h"
#include "game/model/GameFlow.h"
#include "game/model/PlayerProgress.h"
#include "game/model/StationClass.h"
#include "game/model/TutorialController.h"
#include "game/scene/CarBehaviour.h"
#include "game/scene/CarGenerator.h"
#include "game/scene/CarGeneratorChild.h"
#include "game/scene/LevelController.h"
#include "game/scene/ServedStats.h"

// The statics are reset before the settings and the clock are set up, so nothing from an earlier
// game carries over. Settings keep using the caller's store, which must outlive this object. The
// manual clock begins at a fixed moment, so the starting time is the same in every run.
BenchGame::BenchGame(engine::KeyValueStore& s, bool withBot) : store(s) {
    engine::resetEngineStatics();
    ResetGameStatics();
    engine::Log::setStderrLevel(engine::LogLevel::Warning);
    engine::Settings::install(&store);
    engine::Clock::setManual(engine::DateTime::fromParts(2026, 12, 23, 9, 0, 0));
    scene = std::make_unique<engine::Scene>();
    BuildGameScene(*scene);
    if (withBot) scene->createObject("[Bot]")->addComponent<Bot>();
    TutorialController::setTutorialIndex(10);
    frame();
}

BenchGame::~BenchGame() {
    // The scene goes first, while the statics are still as the game left them. Left to the
    // member's own destruction, it would go only after the resets.
    scene.reset();
    engine::resetEngineStatics();
    ResetGameStatics();
}

// The clock moves before the scene runs, so the scene sees the new time. The store and the input
// are closed off after it. Sixty calls with the default step make one game second.
void BenchGame::frame(double dt) {
    engine::Clock::advance(dt);
    scene->frame(static_cast<float>(dt));
    store.endFrame();
    engine::Input::beginFrame();
}

void BenchGame::makeBusy() {
    PlayerProgress::gameLevel = 30;
    GameFlow::OpenPumps();
    GameFlow::OpenCasino();
    for (int o = 0; o < 3; ++o) {
        ObjectsClass& obj = PlayerProgress::currentStation().object(o);
        obj.sceneLevel = o == 2 ? ObjectsClass::MaxCasinoScene : ObjectsClass::MaxScene;
        obj.speedLevel = ObjectsClass::MaxSpeed;
        obj.priceLevel = ObjectsClass::MaxPrice;
        obj.carFrequencyLevel = ObjectsClass::MaxFrequency;
        obj.lineCapacityLevel = ObjectsClass::MaxLineCapacity;
        obj.ticketLevel = ObjectsClass::MaxTicket;
        // Called once the levels above are set, as it acts on the current level.
        GoManager::GetController<LevelController>()->At(0, o)->ActiveCurrentLevel();
    }
    PlayerProgress::UpdateInfo();
}

namespace {
// Both counts share this walk. Cars that are listed but inactive are skipped, and without a
// generator nothing is visited, so the counts are 0.
template <typename Fn>
void forEachActiveCar(Fn fn) {
    auto* generator = GoManager::FindController<CarGenerator>();
    if (!generator) return;
    for (const auto& row : generator->generatorList)
        for (const CarGeneratorChild* s : row)
            if (s)
                for (const CarBehaviour* car : s->carList)
                    if (car->gameObject().activeInHierarchy()) fn(*car);
}
}  // namespace

int BenchGame::carsOnTheRoad() const {
    int n = 0;
    forEachActiveCar([&](const CarBehaviour&) { ++n; });
    return n;
}

// Each comparison adds 0 or 1. A car counts once its age exceeds the limit, not when it equals it.
int BenchGame::stuckCars() const {
    int n = 0;
    forEachActiveCar(
        [&](const CarBehaviour& car) { n += engine::Time::time() - car.bornAt > ServedStats::StuckSeconds; });
    return n;
}

// Takes the first word of each line as its key and skips the rest; "VmRSS: 51200 kB" gives 51200.
// The result is 0 when the file cannot be opened or has no such line.
long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}
