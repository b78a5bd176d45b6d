// A fixed bot run (seed, start time, length) must play exactly the game it played when its golden
// files were written: the report (all but the wall time) and the whole save at the end. Any change
// of behaviour shows here, including one a speed-up brings by accident. After a deliberate change
// of the game, rewrite the files with SUDS_UPDATE_GOLDEN=1 and say why in the commit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/app/ExecutableRun.h"

namespace fs = std::filesystem;

namespace {
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first line where two texts part, for a readable failure.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la));
        const bool moreB = static_cast<bool>(std::getline(b, lb));
        if (!moreA && !moreB) return "none";
        if (la != lb || moreA != moreB)
            return "line " + std::to_string(line) + ":\n  expected " + la + "\n  actual   " + lb;
    }
}

struct GoldenRun : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("sudsville-golden-" + std::to_string(::getpid()));
    void TearDown() override { fs::remove_all(dir); }

    // Plays the run and compares (or, with SUDS_UPDATE_GOLDEN set, rewrites) its golden files.
    void check(int seconds) {
        const std::string name = "bot_seed7_" + std::to_string(seconds) + "s";
        fs::remove_all(dir);
        const std::string data = " --data-dir " + dir.string();
        const std::string report =
            withoutWallTime(runExecutable("--headless --bot --seed 7 --start 2026-12-23T09:00 "
                                          "--report --seconds " +
                                          std::to_string(seconds) + data));
        const std::string save = runExecutable("save export" + data);
        ASSERT_FALSE(report.empty());
        ASSERT_FALSE(save.empty());

        const fs::path golden = fs::path(SUDS_TEST_DATA_DIR) / "golden";
        const fs::path reportFile = golden / (name + ".report.json");
        const fs::path saveFile = golden / (name + ".save.json");
        if (std::getenv("SUDS_UPDATE_GOLDEN")) {
            fs::create_directories(golden);
            std::ofstream(reportFile, std::ios::binary) << report;
            std::ofstream(saveFile, std::ios::binary) << save;
            GTEST_SKIP() << "golden files of " << name << " rewritten";
        }
        const std::string expectedReport = readFile(reportFile);
        const std::string expectedSave = readFile(saveFile);
        ASSERT_FALSE(expectedReport.empty()) << reportFile << " is missing";
        EXPECT_EQ(report, expectedReport) << firstDifference(expectedReport, report);
        EXPECT_EQ(save, expectedSave) << "the save differs at " << firstDifference(expectedSave, save);
    }
};
}  // namespace

#ifdef SUDS_SANITIZED
// The checked build runs ten times slower: it plays the first ten minutes.
TEST_F(GoldenRun, TenMinutesOfTheBotPlayTheGameOfTheGoldenFiles) {
    check(600);
}
#else
TEST_F(GoldenRun, AnHourOfTheBotPlaysTheGameOfTheGoldenFiles) {
    check(3600);
}
#endif
