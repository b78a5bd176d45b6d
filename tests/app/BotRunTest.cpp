// The bot playing the real executable, as balancing runs do.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <string>

#include <rapidjson/document.h>

#include "tests/app/ExecutableRun.h"

namespace fs = std::filesystem;

namespace {
struct BotRun : ::testing::Test {
    // Named by process id, so that test processes running side by side do not share data folders.
    fs::path dir = fs::temp_directory_path() / ("sudsville-bot-" + std::to_string(::getpid()));
    void TearDown() override { fs::remove_all(dir); }
    std::string play(int seconds, const std::string& name, int seed = 1, const std::string& extra = "") {
        // Each run must start without a saved game; data left by an earlier run under the same
        // name could change what the seed plays.
        fs::remove_all(dir / name);
        return runExecutable("--headless --bot --seconds " + std::to_string(seconds) + " --seed " +
                             std::to_string(seed) + " --report --data-dir " + (dir / name).string() + extra);
    }
};

#ifdef SUDS_SANITIZED
// The checked build runs ten times slower; the full two hours run in the release suite.
constexpr int LongRun = 600;
constexpr int SameSeedRun = 300;
#else
// The first test asks for its later milestones only when this is exactly 7200, so a change here
// has to be made there too.
constexpr int LongRun = 7200;
constexpr int SameSeedRun = 900;
#endif
}  // namespace

TEST_F(BotRun, TwoHoursOpenEveryObjectOfTheFirstCountryAndEnterTheSecondWithNoCarStuck) {
    const std::string report = play(LongRun, "long");
    rapidjson::Document d;
    d.Parse(report.c_str());
    // A report that does not parse leaves a document that is no object, and looking up members in
    // it would trip an assertion inside rapidjson. Stopping here shows the report instead.
    ASSERT_TRUE(d.IsObject()) << report;
    // `served` is indexed by country and then by object: 0 is the wash, 1 the pumps and 2 the
    // casino.
    const auto& first = d["served"][0];
    EXPECT_GT(first[0].GetInt(), 0) << "wash";
    // The short run of the checked build does not get this far, so it is held only to the checks
    // outside this block.
    if (LongRun == 7200) {
        EXPECT_GE(d["level"].GetInt(), 35) << report;
        EXPECT_GT(first[1].GetInt(), 0) << "pumps";
        EXPECT_GT(first[2].GetInt(), 0) << "casino, opened through its panel";
        // Stations count from 0, so 1 is the second country.
        EXPECT_EQ(d["station"].GetInt(), 1) << "entered through the country panel";
        EXPECT_GT(d["served"][1][0].GetInt(), 0) << "the second country's wash serves";
    }
    EXPECT_EQ(d["stuck"].GetInt(), 0) << report;
    EXPECT_GT(d["cars"].GetInt(), 0);
    // It watches the offered videos through the panels' buttons and the boost offers.
    EXPECT_GT(d["videos_watched"].GetInt(), 0) << report;
    EXPECT_GT(d["boosts"].GetInt(), 0) << report;
    // A boost is paid for with a video, so there can be no more boosts than videos.
    EXPECT_GE(d["videos_watched"].GetInt(), d["boosts"].GetInt());
}

// With adverts off, the three advert counts must be exactly 0, while the level has to pass 3 on
// play alone.
TEST_F(BotRun, WithoutAdvertsNoVideoIsWatchedAndTheGameStillLevelsUp) {
    const std::string report = play(SameSeedRun, "never", 1, " --ads never");
    rapidjson::Document d;
    d.Parse(report.c_str());
    ASSERT_TRUE(d.IsObject()) << report;
    EXPECT_EQ(d["videos_watched"].GetInt(), 0);
    EXPECT_EQ(d["boosts"].GetInt(), 0);
    EXPECT_EQ(d["interstitials"].GetInt(), 0);
    EXPECT_GT(d["level"].GetInt(), 3) << "the level-up panel's close button pays and levels up";
}

#ifndef SUDS_SANITIZED
// Twelve hours are 43200 seconds of play, too long for the slower checked build, which leaves this
// test out.
TEST_F(BotRun, TwelveHoursOpenAllFourCountries) {
    const std::string report = play(12 * 3600, "twelve");
    rapidjson::Document d;
    d.Parse(report.c_str());
    ASSERT_TRUE(d.IsObject()) << report;
    // The last of the four countries, counted from 0.
    EXPECT_EQ(d["station"].GetInt(), 3) << report;
    for (int s = 0; s < 4; ++s) EXPECT_GT(d["served"][s][0].GetInt(), 0) << "country " << s << ": " << report;
    EXPECT_EQ(d["stuck"].GetInt(), 0) << report;
}
#endif

TEST_F(BotRun, TheSameSeedPlaysTheSameGame) {
    const std::string a = play(SameSeedRun, "a"), b = play(SameSeedRun, "b");
    // Two runs that both printed nothing would compare as equal, so the report must have content
    // first.
    ASSERT_FALSE(a.empty());
    // How long a run took on the clock differs from one run to the next, so it is taken out before
    // comparing.
    EXPECT_EQ(withoutWallTime(a), withoutWallTime(b));
}

TEST_F(BotRun, AnotherSeedPlaysAnotherGame) {
    const std::string one = play(SameSeedRun, "one", 1), two = play(SameSeedRun, "two", 2);
    ASSERT_FALSE(one.empty());
    // Both are checked, because one empty report would pass as a different game.
    ASSERT_FALSE(two.empty());
    EXPECT_NE(withoutWallTime(one), withoutWallTime(two)) << "other cars and offers come with another seed";
}

// A day of play: the frame time is longer (the game plays the same at it), the clock starts at a
// whole second (research times are kept to the second), and the two runs go side by side.
TEST_F(BotRun, ADayOwnsCarsOfEveryKindInEveryStationAndPlaysTheSameTwice) {
#ifdef SUDS_SANITIZED
    // Skipping returns from the test at once, so the code below is still compiled in the checked
    // build but does not run.
    GTEST_SKIP() << "a day of play takes the release build";
#endif
    // At 0.1 seconds a frame a day is 864000 frames.
    constexpr int Day = 86400;
    // The start time has a space in it and is quoted to arrive as one argument.
    const std::string more = " --fixed-dt 0.1 --start '2026-01-05 09:00:00'";
    // launch::async starts the run on its own thread straight away; a deferred one would wait for
    // get() and the two would go one after the other. The captured names are declared before
    // `first`, so they outlive the thread. The runs need different folder names because play
    // deletes its folder first.
    auto first = std::async(std::launch::async, [&] { return play(Day, "day1", 1, more); });
    const std::string second = play(Day, "day2", 1, more);
    const std::string report = first.get();
    rapidjson::Document d;
    d.Parse(report.c_str());
    ASSERT_TRUE(d.IsObject()) << report;
    const auto& kinds = d["cars_owned_by_kind"];
    ASSERT_EQ(kinds.Size(), 4u);
    for (rapidjson::SizeType k = 0; k < 4; ++k)
        EXPECT_GT(kinds[k].GetInt(), 0) << "kind " << k << ": " << report;
    const auto& owned = d["cars_owned"];
    ASSERT_EQ(owned.Size(), 4u);
    // At least twelve cars in each station.
    for (rapidjson::SizeType s = 0; s < 4; ++s) EXPECT_GT(owned[s].GetInt(), 11) << "station " << s;
    EXPECT_EQ(d["stuck"].GetInt(), 0);
    EXPECT_EQ(withoutWallTime(report), withoutWallTime(second));
}
