// The balance run's options, override files, CSV and milestone summary.
#include <gtest/gtest.h>

#include "app/BalanceOverrides.h"
#include "app/BalanceReport.h"
#include "app/BalanceRun.h"
#include "game/model/GameController.h"

TEST(BalanceOptions, ReadsSeedListsAndRefusesWhatIsNotOne) {
    using Seeds = std::vector<unsigned long long>;
    // A range includes both its ends.
    EXPECT_EQ(BalanceOptions::ParseSeeds("1-4"), (Seeds{1, 2, 3, 4}));
    EXPECT_EQ(BalanceOptions::ParseSeeds("7"), (Seeds{7}));
    // Single seeds and ranges may be mixed, and a repeated seed counts once: the second 4 adds
    // nothing.
    EXPECT_EQ(BalanceOptions::ParseSeeds("1,4,9-10,4"), (Seeds{1, 4, 9, 10}));
    // Refused are an empty text, a range that runs backwards, a letter, a range with no end, a
    // negative number and an empty item between commas. The last case is well formed and in order
    // but is refused all the same.
    for (const char* bad : {"", "4-1", "a", "1-", "-3", "1,,2", "0-20000"})
        EXPECT_FALSE(BalanceOptions::ParseSeeds(bad)) << bad;

    std::string error;
    const auto o =
        BalanceOptions::Parse({"--seeds", "1-8", "--hours", "12", "--jobs", "2", "--out", "x"}, error);
    // Stops the test here on a refusal, since the checks below read through the optional.
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->seeds.size(), 8u);
    EXPECT_DOUBLE_EQ(o->hours, 12.0);
    EXPECT_EQ(o->jobs, 2);
    EXPECT_EQ(o->out, "x");
    // Covers values out of range, a flag with no value, an unknown flag and an empty output name.
    // NaN has its own case because each ordered comparison with it is false, so a plain test for
    // hours <= 0 would let it pass.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--hours", "0"},
                                                {"--hours", "-1"},
                                                {"--hours", "nan"},
                                                {"--jobs", "0"},
                                                {"--seeds"},
                                                {"--colour", "red"},
                                                {"--out", ""}})
        EXPECT_FALSE(BalanceOptions::Parse(bad, error)) << bad[0];
    EXPECT_FALSE(error.empty());
}

TEST(BalanceOverrides, TakesKnownRemoteConfigurationValuesAndRefusesTypos) {
    std::string error;
    const auto o =
        BalanceOverrides::Parse(R"({"remote_config": {"int_start": 3, "int_interval": 1}})", error);
    ASSERT_TRUE(o) << error;
    // Apply writes to static members. The reset before it makes sure the 3 and 1 come from the
    // overrides, and the one after keeps them from reaching other tests in the same process.
    GameController::ResetStatics();
    o->Apply();
    EXPECT_EQ(GameController::interStart, 3);
    EXPECT_EQ(GameController::interInterval, 1);
    GameController::ResetStatics();

    // Pairs a bad file with a part of the message it must produce, so a case fails if it is
    // refused for another reason. The misspelt key must be named as unknown and not skipped, and
    // both "3" in quotes and 2.5 fail as whole numbers. The deeply nested list is turned down with
    // the message for the whole document, not the one for its key.
    struct Case {
        const char* json;
        const char* says;
    } cases[] = {{"{", "not JSON"},
                 {"[]", "one JSON object"},
                 {R"({"remote": {}})", "unknown section"},
                 {R"({"remote_config": {"int_strat": 3}})", "unknown remote configuration key"},
                 {R"({"remote_config": {"int_start": "3"}})", "whole number"},
                 {R"({"remote_config": {"int_start": 2.5}})", "whole number"},
                 {R"({"remote_config": [1]})", "object"},
                 {R"({"remote_config": {"int_start": [[[[[[[[[[1]]]]]]]]]]}})", "one JSON object"}};
    for (const Case& c : cases) {
        EXPECT_FALSE(BalanceOverrides::Parse(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.json << ": " << error;
    }
}

namespace {
// Builds a game from pairs of minute and level. Coins are the minute times 1000 and income is
// fixed, so expected rows can be worked out by hand. The second station is open from minute
// `stationsFrom` on: with 30, the sample at minute 30 already has 2. The default of -1 means it
// never opens.
BalanceGame game(unsigned long long seed, std::vector<std::pair<int, int>> levelAt, int stationsFrom = -1) {
    BalanceGame g{seed, {}};
    for (const auto& [minute, level] : levelAt) {
        BalanceSample s;
        s.minute = minute;
        s.level = level;
        s.coins = std::to_string(minute * 1000);
        s.income = "12";
        s.stations = stationsFrom >= 0 && minute >= stationsFrom ? 2 : 1;
        g.samples.push_back(s);
    }
    return g;
}
}  // namespace

// Seed 2 is passed first and must come out last. The row "1,1,2,1000,12,..." is seed 1 at minute 1
// with level 2, 1000 coins and an income of 12.
TEST(BalanceReport, CsvIsOrderedBySeedAndReadsBack) {
    const std::vector<BalanceGame> games = {game(2, {{0, 1}, {1, 3}}), game(1, {{0, 1}, {1, 2}})};
    const std::string csv = BalanceReport::Csv(games);
    EXPECT_EQ(csv,
              std::string(BalanceReport::CsvHeader) +
                  "\n1,0,1,0,12,0,1,0,0\n1,1,2,1000,12,0,1,0,0\n2,0,1,0,12,0,1,0,0\n2,1,3,1000,12,0,1,0,0\n");
    std::string error;
    const auto back = BalanceReport::ReadCsv(csv, error);
    ASSERT_TRUE(back) << error;
    // Compares the text and not the games, because writing has sorted them by seed and they no
    // longer stand in the order of `games`.
    EXPECT_EQ(BalanceReport::Csv(*back), csv);
    EXPECT_FALSE(BalanceReport::ReadCsv("seed,minute\n1,2\n", error));
    EXPECT_FALSE(BalanceReport::ReadCsv(csv + "3,x,1,0,0,0,1,0,0\n", error));
    EXPECT_NE(error.find("line 6"), std::string::npos) << error;
}

TEST(BalanceReport, SummaryGivesMedianAndSpreadOfTheGamesThatReachedEachMilestone) {
    const std::vector<BalanceGame> games = {game(1, {{0, 1}, {30, 20}, {60, 50}, {130, 100}}, 30),
                                            game(2, {{0, 1}, {50, 20}, {90, 50}, {200, 99}}, 50),
                                            game(3, {{0, 1}, {100, 50}, {150, 100}}),
                                            game(4, {{0, 1}, {40, 20}, {120, 50}, {200, 60}}, 40)};
    const std::string s = BalanceReport::Summary(games, 4);
    // Games 1, 4 and 2 open the second station at minutes 30, 40 and 50, and game 3 does not: 3 of
    // 4, median 40, from 30 to 50.
    EXPECT_NE(s.find("station 2 (China)          3/4     0h 40m     0h 30m     0h 50m"), std::string::npos)
        << s;
    // Reached at minutes 60, 90, 100 and 120. With an even count the median is the mean of the
    // middle two: (90 + 100) / 2 = 95, or 1h 35m.
    EXPECT_NE(s.find("level 50                   4/4     1h 35m     1h 00m     2h 00m"), std::string::npos)
        << s;
    // Only games 1 and 3 count, at minutes 130 and 150, so the median is 140. Level 99 in game 2
    // falls just short.
    EXPECT_NE(s.find("level 100                  2/4     2h 20m     2h 10m     2h 30m"), std::string::npos)
        << s;
    // A milestone that no game reached keeps its line, with the hours passed to Summary in place
    // of times.
    EXPECT_NE(s.find("station 4 (Japan)          0/4"), std::string::npos) << s;
    EXPECT_NE(s.find("not within 4 h"), std::string::npos) << s;
}

// Coins stay text because thirty digits do not fit a 64-bit integer.
TEST(BalanceSample, ParsesTimelineRowsAndTakesTheLogarithmOfAmountsOfAnySize) {
    const auto s = BalanceSample::Parse("12,7,123456789012345678901234567890,4000,55,2,9,3");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->minute, 12);
    EXPECT_EQ(s->coins, "123456789012345678901234567890");
    EXPECT_EQ(s->interstitials, 3);
    // The amount is about 1.2346 times 10 to the 29th, and the logarithm of 1.2346 is about
    // 0.0915.
    EXPECT_NEAR(BalanceSample::Log10(s->coins), 29.0915, 1e-3);
    // Zero has no logarithm; it is given as 0 so that an empty purse still has a finite value.
    EXPECT_DOUBLE_EQ(BalanceSample::Log10("0"), 0.0);
    EXPECT_DOUBLE_EQ(BalanceSample::Log10("1000"), 3.0);
    // A row needs exactly eight filled cells: too few, nine, a letter in the coins and an empty
    // cell are each refused.
    for (const char* bad : {"", "1,2,3", "1,2,x,4,5,6,7,8", "1,2,3,4,5,6,7,8,9", "1,2,3,,5,6,7,8"})
        EXPECT_FALSE(BalanceSample::Parse(bad)) << bad;
}
