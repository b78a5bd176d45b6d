// The bot playing the real executable, as balancing runs do.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <rapidjson/document.h>

#include "tests/app/ExecutableRun.h"

namespace fs = std::filesystem;

namespace {
struct BotRun : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("sudsville-bot-" + std::to_string(::getpid()));
    void TearDown() override { fs::remove_all(dir); }
    std::string play(int seconds, const std::string& name) {
        fs::remove_all(dir / name);
        return runExecutable("--headless --bot --seconds " + std::to_string(seconds) +
                             " --seed 1 --report --data-dir " + (dir / name).string());
    }
};

#ifdef SUDS_SANITIZED
// The checked build runs ten times slower; the full two hours run in the release suite.
constexpr int LongRun = 600;
constexpr int SameSeedRun = 300;
#else
constexpr int LongRun = 7200;
constexpr int SameSeedRun = 900;
#endif
}  // namespace

TEST_F(BotRun, TwoHoursReachLevelFifteenWithEveryObjectOfTheFirstStationServingAndNoCarStuck) {
    const std::string report = play(LongRun, "long");
    rapidjson::Document d;
    d.Parse(report.c_str());
    ASSERT_TRUE(d.IsObject()) << report;
    if (LongRun == 7200) {
        EXPECT_GE(d["level"].GetInt(), 15) << report;
    }
    const auto& first = d["served"][0];
    EXPECT_GT(first[0].GetInt(), 0) << "wash";
    if (LongRun == 7200) {
        EXPECT_GT(first[1].GetInt(), 0) << "pumps";
        EXPECT_GT(first[2].GetInt(), 0) << "casino";
    }
    EXPECT_EQ(d["stuck"].GetInt(), 0) << report;
    EXPECT_GT(d["cars"].GetInt(), 0);
}

TEST_F(BotRun, TheSameSeedPlaysTheSameGame) {
    const std::string a = play(SameSeedRun, "a"), b = play(SameSeedRun, "b");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(withoutWallTime(a), withoutWallTime(b));
}
