// The balance run of the real executable: the same seeds give the same files, an override file
// changes what it should.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/Image.h"

namespace fs = std::filesystem;

namespace {
#ifdef SUDS_SANITIZED
constexpr const char* Hours = "0.1";  // the checked build runs ten times slower
#else
// Kept as text because it goes into the command line as it stands; the test turns it into a number
// with atof.
constexpr const char* Hours = "0.25";
#endif

// Binary mode keeps the bytes as they are, so that comparing two files is exact. A file that
// cannot be opened reads as an empty string.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The column `name` of every row of `seed`.
std::vector<std::string> column(const std::string& csv, const std::string& name, const std::string& seed) {
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    // Stays 0 if no heading matches, which is the seed column, so `name` must be spelled as in the
    // header.
    int at = 0;
    for (std::size_t p = 0, i = 0; p <= line.size(); ++i) {
        const auto comma = line.find(',', p);
        if (line.substr(p, comma - p) == name) at = static_cast<int>(i);
        // At the last heading there is no further comma: substr has taken the rest of the line,
        // and the loop must end here because npos + 1 would wrap `p` round to 0.
        if (comma == std::string::npos) break;
        p = comma + 1;
    }
    std::vector<std::string> values;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string c; std::getline(row, c, ',');) cells.push_back(c);
        // The seed is the first cell and is compared as text.
        if (cells[0] == seed) values.push_back(cells[static_cast<std::size_t>(at)]);
    }
    return values;
}

struct BalanceRun : ::testing::Test {
    // The process id in the name keeps test processes that run side by side out of each other's
    // files.
    fs::path dir = fs::temp_directory_path() / ("sudsville-balance-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    // Runs seeds 1 to 3 and gives the result of std::system, which is 0 when the run succeeds.
    // What the program prints goes to `out`.txt beside the output folder, and its error output is
    // dropped. `more` is added as it is, so it must begin with a space.
    int balance(const std::string& out, const std::string& more = "") {
        const std::string cmd = std::string(SUDS_EXECUTABLE) + " balance --seeds 1-3 --jobs 3 --hours " +
                                Hours + " --out " + (dir / out).string() + more + " >" +
                                (dir / (out + ".txt")).string() + " 2>/dev/null";
        return std::system(cmd.c_str());
    }
};
}  // namespace

TEST_F(BalanceRun, TheSameSeedsGiveTheSameFilesAndAnOverrideChangesWhatItShould) {
    ASSERT_EQ(balance("a"), 0);
    ASSERT_EQ(balance("b"), 0);
    const std::string a = read(dir / "a" / "balance.csv");
    EXPECT_EQ(a, read(dir / "b" / "balance.csv"));
    EXPECT_EQ(read(dir / "a" / "summary.txt"), read(dir / "b" / "summary.txt"));
    EXPECT_EQ(read(dir / "a.txt"), read(dir / "a" / "summary.txt")) << "the summary is printed too";
    EXPECT_FALSE(fs::exists(dir / "a" / ".games")) << "the games' data folders are removed";
    const auto chart = engine::Image::loadPng(dir / "a" / "balance.png");
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->width(), 1500);
    const auto minutes = column(a, "minute", "3");
    // One row a minute, with minute 0 as well: a quarter of an hour gives 15 + 1 = 16 rows. Adding
    // 1.5 is that extra row plus a half, so that the cast rounds to the nearest number and does
    // not cut 14.999 down to 14.
    ASSERT_EQ(minutes.size(), static_cast<std::size_t>(std::atof(Hours) * 60 + 1.5));
    EXPECT_EQ(minutes.back(), std::to_string(static_cast<int>(std::atof(Hours) * 60 + 0.5)));
    EXPECT_NE(column(a, "coins", "1"), column(a, "coins", "2")) << "each seed plays its own game";

    // Interstitials from the second level on, at every level: more adverts, the same progress
    // until the first of them.
    std::ofstream(dir / "pacing.json") << R"({"remote_config": {"int_start": 2, "int_interval": 1}})";
    ASSERT_EQ(balance("c", " --overrides " + (dir / "pacing.json").string()), 0);
    const std::string c = read(dir / "c" / "balance.csv");
    const auto adverts = column(a, "interstitials", "1"), pacedAdverts = column(c, "interstitials", "1");
    EXPECT_GT(std::stoi(pacedAdverts.back()), std::stoi(adverts.back()));
    const auto levels = column(a, "level", "1"), pacedLevels = column(c, "level", "1");
    // Compares minute by minute and stops at the first row where the paced run has shown an
    // advert, since the two games may differ from there on.
    for (std::size_t i = 0; i < levels.size() && pacedAdverts[i] == "0"; ++i)
        EXPECT_EQ(levels[i], pacedLevels[i]) << "minute " << i;

    std::ofstream(dir / "typo.json") << R"({"remote_config": {"int_strat": 2}})";
    // The misspelt key must make the program itself fail, seen here as a result other than 0.
    EXPECT_NE(balance("d", " --overrides " + (dir / "typo.json").string()), 0);
    EXPECT_FALSE(fs::exists(dir / "d" / "balance.csv")) << "a typo fails before any game is played";
}
