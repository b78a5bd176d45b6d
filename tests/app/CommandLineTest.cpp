/*
 * Checks how CommandLine::Parse turns arguments into settings, without starting a game. Accepted
 * lines must fill the matching fields, and refused ones must give no result and leave a reason in
 * `error`. The helper parse puts the program name in front and hands over the count and array as
 * main would; the table of refusals builds the same array itself. The limits of the time flags are
 * tested from both sides, the values just outside in that table and the edges in a later test.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {
// Parse takes char pointers that are not const, hence the casts. They point at string literals, so
// Parse must not write through them. The array has no null entry at its end, unlike the one main
// receives, so Parse must go by the count.
std::optional<CommandLine> parse(std::initializer_list<const char*> args, std::string& error) {
    // The program name stands in slot 0, so the arguments under test begin at 1.
    std::vector<char*> argv{const_cast<char*>("sudsville")};
    for (const char* a : args) argv.push_back(const_cast<char*>(a));
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), error);
}
}  // namespace

TEST(CommandLine, ReadsTheRunFlags) {
    std::string error;
    // One long line holds many flags, which also shows that they can be given together and that
    // none takes the value of the next.
    const auto cl = parse({"--headless",
                           "--seconds",
                           "7200",
                           "--seed",
                           "1",
                           "--data-dir",
                           "/tmp/x",
                           "--fixed-dt",
                           "0.02",
                           "--report",
                           "--bot",
                           "--lang",
                           "ja",
                           "--size",
                           "1080x2340",
                           "--start",
                           "2026-12-23T09:00",
                           "--quality",
                           "low",
                           "--panel",
                           "GameingPanel",
                           "--ads",
                           "flaky"},
                          error);
    // Stops here on a refusal, since each check below reads through the optional.
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->headless);
    EXPECT_DOUBLE_EQ(*cl->seconds, 7200);
    EXPECT_EQ(*cl->seed, 1u);
    EXPECT_EQ(cl->dataDir, "/tmp/x");
    EXPECT_DOUBLE_EQ(*cl->fixedDt, 0.02);
    EXPECT_TRUE(cl->report && cl->bot);
    EXPECT_EQ(cl->lang, "ja");
    // The size is split at the x, with the width first.
    EXPECT_EQ(cl->width, 1080);
    EXPECT_EQ(cl->height, 2340);
    EXPECT_EQ(cl->start, "2026-12-23T09:00");
    EXPECT_EQ(cl->quality, "low");
    EXPECT_EQ(cl->panel, "GameingPanel");
    EXPECT_EQ(cl->ads, "flaky");
}

TEST(CommandLine, RefusesUnknownFlagsAndBadValuesWithAReason) {
    // Covers unknown flags, missing values, values of the wrong form or out of range, and flags
    // that do not go together. --screenshot and --at need each other, and even as a pair they are
    // refused with --headless. "-3" for the seed matters because the C library's unsigned
    // conversions accept a minus sign and wrap the number round. "10x10" has the right form and is
    // still refused. "save" needs a command after it, import needs a file, and --allow-partial is
    // refused with export.
    const std::vector<std::vector<const char*>> bad = {{"--frobnicate"},
                                                       {"--seconds"},
                                                       {"--seconds", "abc"},
                                                       {"--seconds", "-1"},
                                                       {"--seed", "-3"},
                                                       {"--fixed-dt", "0"},
                                                       {"--fixed-dt", "nan"},
                                                       {"--size", "12"},
                                                       {"--size", "10x10"},
                                                       {"--data-dir", ""},
                                                       {"--ads", "sometimes"},
                                                       {"--ads"},
                                                       {"--screenshot", "a.png"},
                                                       {"--at", "3"},
                                                       {"--headless", "--screenshot", "a.png", "--at", "1"},
                                                       {"--headless", "--start", "tomorrow"},
                                                       {"--start", "2026-12-23"},
                                                       {"--quality", "ultra"},
                                                       {"save"},
                                                       {"save", "import"},
                                                       {"save", "export", "--bot"},
                                                       {"save", "export", "--allow-partial"},
                                                       // Values no run can honour.
                                                       {"--headless", "--seconds", "1e300"},
                                                       {"--headless", "--seconds", "100000001"},
                                                       {"--fixed-dt", "1e-300"},
                                                       {"--fixed-dt", "0.00009"},
                                                       {"--fixed-dt", "1.5"},
                                                       {"--screenshot", "a.png", "--at", "1e300"},
                                                       {"--lang", "xx"},
                                                       {"--lang", "de"},
                                                       {"--scene", "garage"},
                                                       {"--scene", "cars", "--bot"},
                                                       {"--start", "yesterday"},
                                                       {"--timeline"}};
    for (const auto& args : bad) {
        // Built by hand because parse takes an initializer_list, which cannot be made from a
        // vector at run time.
        std::vector<char*> argv{const_cast<char*>("sudsville")};
        for (const char* a : args) argv.push_back(const_cast<char*>(a));
        // A new string for each case, so that a reason left by an earlier one cannot hide a
        // refusal that gives none.
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

// The first two words choose the mode. With import, the word after them is the file and the flag
// may follow it.
TEST(CommandLine, SaveCommands) {
    std::string error;
    auto cl = parse({"save", "export", "--data-dir", "d"}, error);
    ASSERT_TRUE(cl);
    EXPECT_EQ(cl->mode, CommandLine::Mode::SaveExport);
    cl = parse({"save", "import", "f.json"}, error);
    ASSERT_TRUE(cl);
    EXPECT_EQ(cl->mode, CommandLine::Mode::SaveImport);
    EXPECT_EQ(cl->importFile, "f.json");
    // A partial import has to be asked for; without the flag it stays off.
    EXPECT_FALSE(cl->allowPartial);
    cl = parse({"save", "import", "f.json", "--allow-partial"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->allowPartial);
}

// Region codes are accepted with an underscore, as in pt_BR, beside script codes with a hyphen, as
// in zh-Hans. The table of refusals holds the other side, with "de" and "xx".
TEST(CommandLine, TakesEveryLanguageOfTheStringTableAndTheEdgesOfTime) {
    std::string error;
    for (const char* lang :
         {"en", "zh-Hans", "zh-Hant", "ja", "ko", "pt", "es", "th", "vi", "pt_BR", "zh_TW"})
        EXPECT_TRUE(parse({"--lang", lang}, error)) << lang << ": " << error;
    // The longest run with the smallest step. Just beyond them, 100000001 seconds and a step of
    // 0.00009 are refused.
    EXPECT_TRUE(parse({"--headless", "--seconds", "1e8", "--fixed-dt", "0.0001"}, error)) << error;
    // A run of zero seconds is allowed though a negative one is not. A step of 1 is accepted and
    // 1.5 is refused.
    EXPECT_TRUE(parse({"--headless", "--seconds", "0", "--fixed-dt", "1"}, error)) << error;
}

TEST(CommandLine, DeveloperAndBalancingFlags) {
    std::string error;
    // The "-" after --timeline must be taken as its value and not as the start of another flag.
    // --timeline with nothing after it is refused above.
    auto cl = parse({"--dev", "--scene", "panels", "--headless", "--timeline", "-", "--overrides", "o.json",
                     "--start", "2026-01-05 09:00:00"},
                    error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->dev);
    EXPECT_EQ(cl->scene, "panels");
    EXPECT_EQ(cl->timeline, "-");
    EXPECT_EQ(cl->overrides, "o.json");
    // The date and the time may be parted by a space as well as by the T used in the first test,
    // and the text is kept as it was typed.
    EXPECT_EQ(cl->start, "2026-01-05 09:00:00");
    cl = parse({"balance", "--seeds", "1-8", "--hours", "12"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->mode, CommandLine::Mode::Balance);
    // The arguments after "balance" are passed on in order and unread, in the form
    // BalanceOptions::Parse takes. So --seeds and --hours are checked there and not here.
    EXPECT_EQ(cl->toolArgs, (std::vector<std::string>{"--seeds", "1-8", "--hours", "12"}));
}
