// Analytics start-up and the interstitial pacing from remote configuration: the check, the first
// event of a run, a local remote file that changes the pacing when its fetch completes, the values
// kept for the next run, and the failures that leave everything as it was.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/LocalRemoteConfig.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/time/Time.h"
#include "game/model/GameController.h"
#include "game/model/RemoteConfigInit.h"
#include "tests/game/support/ModelFixture.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder for the remote file and the kept values, a sink that collects
// Error lines, and helpers to start, run and quit the game. A test calls start() before it touches
// config, and may quit() and start() again to play a second run on the same folder.
class RemoteConfigTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The lambda holds this, so TearDown has to remove the sink before the fixture goes away;
        // a later Error line would otherwise write into a dead vector.
        logSink = engine::Log::addSink([this](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Error) errors.emplace_back(m);
        });
    }
    void TearDown() override {
        engine::Log::removeSink(logSink);
        ModelFixture::TearDown();
        fs::remove_all(dir);
    }
    // A start of the game with the remote file (or none) and the cache of the data folder.
    RemoteConfigInit& start(const char* remote) {
        // With a null argument nothing is written, but a file from an earlier start is not deleted
        // either. Tests that want a missing file after a start remove it themselves.
        if (remote) std::ofstream(dir / "remote_config.json") << remote;
        startGame();
        // The source is put in place before the component is added, so the component already finds
        // the local files when it begins.
        engine::RemoteConfig::setSource(std::make_unique<engine::LocalRemoteConfig>(
            dir / "remote_config.json", dir / "remote_config.kept.json"));
        config = scene->createObject("[RemoteConfig]")->addComponent<RemoteConfigInit>();
        return *config;
    }
    // Level-ups from `from` to `to`; the levels whose level-up was an interstitial opportunity.
    std::vector<int> interstitialLevels(int from, int to) {
        // Events from the start of the game are dropped, so the result covers these level-ups
        // alone. The starting level itself is not reported: from 9 the first level reached is 10.
        analytics->events.clear();
        GameController::gameLevel = from;
        while (GameController::gameLevel < to) {
            GameController::_instance->LevelUp();
            runSeconds(0.1);
        }
        std::vector<int> levels;
        for (const auto& e : analytics->events)
            if (e.name == "int_opportunity")
                levels.push_back(static_cast<int>(std::get<std::int64_t>(e.parameters[1].value)));
        return levels;
    }
    // Tests the condition before each frame and once more after the last, so the caller gets
    // control back at the first frame where it holds.
    bool runUntilCondition(const std::function<bool()>& condition, double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60) {
            if (condition()) return true;
            runSeconds(1.0 / 60);
        }
        return condition();
    }
    // The player quits; the data folder stays.
    void quit() {
        // Destroying the scene leaves config dangling, so neither config nor logged() may be used
        // until the next start().
        scene.reset();
        ResetModelStatics();
        engine::Time::reset();
    }
    // The added newline makes the text match up to the end of a logged line, so a message that
    // merely begins with it does not count.
    bool logged(const std::string& line) const {
        return config->messageText().find(line + "\n") != std::string::npos;
    }

    // The process id keeps test processes running side by side out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("sudsville-remote-" + std::to_string(::getpid()));
    RemoteConfigInit* config = nullptr;
    int logSink = 0;
    std::vector<std::string> errors;
};

}  // namespace

TEST_F(RemoteConfigTest, NothingIsRecordedBeforeTheCheckPassesAndTheFirstEventIsLevelEnter) {
    start(nullptr);
    // This event is dropped, not queued: once the check has passed, the first recorded event is
    // level_enter.
    GameController::AnalyticsLogEvent("btn_click", {{"level_id", 1}}, false);
    EXPECT_TRUE(analytics->events.empty());
    runSeconds(0.1);
    EXPECT_TRUE(GameController::isAnalyticsAva);
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_EQ(analytics->events[0].name, "level_enter");
    EXPECT_EQ(std::get<std::string>(analytics->events[0].parameters[1].value), GameController::levelSessonid);
    EXPECT_EQ(GameController::levelSessonid.size(), 36u);
    EXPECT_EQ(GameController::interStart, 7) << "no remote file: the defaults";
    EXPECT_EQ(GameController::interInterval, 2);
    EXPECT_TRUE(logged("RemoteConfig configured and ready!"));
}

TEST_F(RemoteConfigTest, ARemoteFileChangesThePacingOnceItsFetchCompletes) {
    start(R"({"int_start": 10, "int_interval": 3, "propertyname_string": "from the file"})");
    // Stopping at the very frame where the check passes makes the gap visible: the old pacing
    // still holds here and the new one arrives a single frame later.
    ASSERT_TRUE(runUntilCondition([] { return GameController::isAnalyticsAva; }, 1.0));
    EXPECT_EQ(GameController::interStart, 7) << "until the fetch completes, the values of an earlier run";
    runSeconds(1.0 / 60);
    EXPECT_EQ(GameController::interStart, 10) << "the fetch completes at the next frame";
    EXPECT_EQ(GameController::interInterval, 3);
    EXPECT_TRUE(logged("Fetch completed successfully!"));
    EXPECT_EQ(config->debugText(), "from the file\n10\n3");
    // The three bytes are the UTF-8 form of the full-width colon. The literal is split because a
    // hex escape takes in every hex digit after it, so "10" would become part of the last one.
    EXPECT_TRUE(
        logged("===int_start\xef\xbc\x9a"
               "10"));
    // Start 10 and interval 3 give 10, 13 and 16; level 17 is reached too but is no opportunity.
    EXPECT_EQ(interstitialLevels(9, 17), (std::vector<int>{10, 13, 16}));
}

TEST_F(RemoteConfigTest, TheNextRunStartsWithTheValuesFetchedBeforeEvenWhenItsOwnFetchFails) {
    start(R"({"int_start": 12, "int_interval": 4})");
    ASSERT_TRUE(runUntilCondition([] { return GameController::interStart == 12; }, 2.0));
    // Only the remote file goes; the kept file stays in the folder and supplies 12 and 4 to the
    // second run.
    fs::remove(dir / "remote_config.json");
    quit();
    start(nullptr);
    runSeconds(0.05);
    EXPECT_EQ(GameController::interStart, 12);
    EXPECT_EQ(GameController::interInterval, 4);
    ASSERT_TRUE(runUntilCondition([this] { return logged("Fetch failed for unknown reason"); }, 2.0));
    EXPECT_EQ(GameController::interStart, 12);
}

TEST_F(RemoteConfigTest, AFailedCheckRecordsNothingForTheRunAndKeepsTheDefaultPacing) {
    engine::Analytics::forceDependencyStatus(engine::Analytics::DependencyStatus::UnavailableOther);
    start(R"({"int_start": 10, "int_interval": 3})");
    runSeconds(1.0);
    EXPECT_FALSE(GameController::isAnalyticsAva);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("UnavailableOther"), std::string::npos);
    // Levels 7 to 12 are reached, which with start 7 and interval 2 would include opportunities at
    // 7, 9 and 11, so the empty event list below is not for want of an occasion.
    GameController::gameLevel = 6;
    for (int i = 0; i < 6; ++i) GameController::_instance->LevelUp();
    EXPECT_EQ(GameController::interStart, 7);
    EXPECT_EQ(GameController::interInterval, 2);
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(RemoteConfigTest, FetchFailuresOnlyLogAndLeaveTheValuesInForce) {
    struct Case {
        const char* remote;
        std::vector<const char*> lines;
    };
    // A missing file, JSON cut off in the middle, and valid JSON whose root is an array instead of
    // an object.
    const Case cases[] = {
        {nullptr, {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {"{\"int_start\": ", {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {"[10, 3]", {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
    };
    for (const Case& c : cases) {
        fs::remove(dir / "remote_config.json");
        start(c.remote);
        runSeconds(0.5);
        for (const char* line : c.lines)
            EXPECT_TRUE(logged(line)) << line << " for " << (c.remote ? c.remote : "no file");
        EXPECT_EQ(GameController::interStart, 7);
        quit();
    }
    // Fetches beyond five an hour are throttled until an hour after the first of them.
    start(R"({"int_start": 8})");
    runSeconds(0.5);
    // The start has already fetched once, so these five calls make six fetches and the last one
    // exceeds the limit.
    for (int i = 0; i < 5; ++i) {
        config->FetchDataAsync();
        runSeconds(0.5);
    }
    // The expected text stops before the last digit of the seconds, so the exact frame of the
    // first fetch does not matter.
    EXPECT_NE(config->messageText().find("Fetch throttled until 2026-12-23 11:00:0"), std::string::npos)
        << config->messageText();
    EXPECT_EQ(GameController::interStart, 8);
}
