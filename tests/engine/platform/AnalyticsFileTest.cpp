// The analytics file: one JSON object a line, written off the game's thread in the order logged.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "engine/clock/Clock.h"
#include "engine/platform/AnalyticsFile.h"

namespace fs = std::filesystem;
using engine::Analytics;

namespace {
struct AnalyticsTest : ::testing::Test {
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    fs::path dir = fs::temp_directory_path() / ("sudsville-analytics-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(dir);
        // A fixed clock lets the tests compare the written time as an exact string.
        engine::Clock::setManual(engine::DateTime::fromParts(2026, 12, 23, 10, 0, 0));
    }
    void TearDown() override {
        // The sink is let go before its folder is deleted, because its destructor may still have
        // events to write.
        Analytics::install(nullptr);
        engine::Clock::useSystem();
        fs::remove_all(dir);
    }
    // Returns the file's lines without their line ends; a file that cannot be opened gives an
    // empty list.
    std::vector<std::string> lines(const fs::path& file) {
        std::ifstream in(file);
        std::vector<std::string> out;
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
};
}  // namespace

TEST_F(AnalyticsTest, EventsReachTheFileInOrderWithTheirParameterTypesAndTheTime) {
    const fs::path file = dir / "analytics.jsonl";
    auto sink = std::make_shared<engine::JsonLinesAnalytics>(file);
    Analytics::install(sink);
    // The name holds a quote and a line break. Written unescaped, the break would split one event
    // over two lines and spoil the count of 500.
    for (int i = 0; i < 500; ++i)
        Analytics::logEvent("btn_click",
                            {{"level_id", std::int64_t{i}}, {"name", std::string("n\"") + "\n"}});
    // Events are written on another thread, so the file is complete only after this call.
    sink->flush();
    const auto written = lines(file);
    ASSERT_EQ(written.size(), 500u);
    rapidjson::Document d;
    d.Parse(written[499].c_str());
    ASSERT_TRUE(d.IsObject()) << written[499];
    EXPECT_STREQ(d["event"].GetString(), "btn_click");
    EXPECT_STREQ(d["time"].GetString(), "2026-12-23 10:00:00");
    // Walking the members in turn also checks that parameters keep the order they were logged in.
    auto params = d["params"].GetObject();
    auto it = params.MemberBegin();
    EXPECT_STREQ(it->name.GetString(), "level_id");
    EXPECT_TRUE(it->value.IsInt64());
    EXPECT_EQ(it->value.GetInt64(), 499);
    ++it;
    EXPECT_STREQ(it->name.GetString(), "name");
    EXPECT_STREQ(it->value.GetString(), "n\"\n");

    // A second sink on the same file appends, and its destructor writes what is left.
    Analytics::install(std::make_shared<engine::JsonLinesAnalytics>(file));
    // Drops the test's own hold on the first sink.
    sink.reset();
    Analytics::logEvent("app_exit", {});
    Analytics::install(nullptr);
    EXPECT_EQ(lines(file).size(), 501u);
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenIsNoSink) {
    EXPECT_FALSE(engine::JsonLinesAnalytics(dir / "missing-folder" / "a.jsonl").available());
    EXPECT_TRUE(engine::JsonLinesAnalytics(dir / "b.jsonl").available());
}
