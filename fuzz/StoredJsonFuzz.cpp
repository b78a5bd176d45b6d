// A returning player's store holding one text the fuzzer writes (the first byte picks which: the
// stations, the daily cars, the daily car table or the balance): the model's controllers start on
// it and play a moment, as every start of the game does. Whatever the text, the game must start,
// keep four stations, and write back texts it can read again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/reset/EngineReset.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "game/model/CarManager.h"
#include "game/model/GameController.h"
#include "game/model/ModelStatics.h"
#include "game/model/SaveJson.h"
#include "tests/game/support/ModelScene.h"

namespace {

// Two seconds in long frames: the start-up, the first offline check, the first background
// earnings and the level timer all run.
void playAMoment(engine::Scene& scene) {
    for (int frame = 0; frame < 4; ++frame) {
        engine::Clock::advance(0.5);
        scene.frame(0.5f);
    }
}

void expect(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace

// The game's log would write a line for most inputs; the fuzzer's own report is what counts.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setStderrLevel(engine::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const char* const keys[] = {"jsonkey", "CarsJsonKey", "DailyCarIdJsonKey", "coin"};
    const char* key = keys[data[0] % 4];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    engine::resetEngineStatics();
    engine::Log::setStderrLevel(engine::LogLevel::Off);  // the reset speaks again
    ResetModelStatics();
    engine::Clock::setManual(engine::DateTime::fromParts(2026, 12, 23, 10, 0, 0));
    engine::KeyValueStore store;
    engine::Settings::install(&store);
    store.setInt("firstload", 2);
    store.setInt("gameLevel", 12);
    store.setInt("FirstLoadCars", 1);
    store.setInt("FirstLoadDailyCarId", 1);
    store.setText("coin", "777");
    store.setText(key, text);
    {
        engine::Scene scene;
        BuildModelScene(scene);
        playAMoment(scene);
        expect(GameController::stations.size() == 4);
        expect(CarManager::dailycarList.size() >= 3);
        const auto stations = SaveJson::ReadStations(store.getText("jsonkey"));
        expect(stations && stations->size() == 4);
        // The daily cars are stored again only when they change; what is stored reads.
        expect(!store.has("CarsJsonKey") || key == std::string("CarsJsonKey") ||
               SaveJson::ReadCars(store.getText("CarsJsonKey")).has_value());
        expect(BigInteger::Parse(store.getText("coin")).has_value());
    }
    ResetModelStatics();
    engine::resetEngineStatics();
    engine::Settings::install(nullptr);
    return 0;
}
