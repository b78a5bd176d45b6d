// Runs the real executable the way players, support and CI do.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <rapidjson/document.h>

namespace fs = std::filesystem;

namespace {
struct Result {
    int code;
    std::string out;
};

Result run(const std::string& args) {
    const std::string cmd = std::string(SUDS_EXECUTABLE) + " " + args + " 2>/dev/null";
    Result r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (std::size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class ExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("sudsville-exe-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string data() const { return " --data-dir " + dir.string(); }
    fs::path dir;
};
}  // namespace

TEST_F(ExecutableTest, HeadlessRunPrintsTheReport) {
    const Result r = run("--headless --seconds 60 --seed 1 --report" + data());
    ASSERT_EQ(r.code, 0);
    rapidjson::Document d;
    d.Parse(r.out.c_str());
    ASSERT_TRUE(d.IsObject()) << r.out;
    for (const char* key : {"sim_seconds", "frames", "wall_seconds", "coins", "level", "exp", "station"})
        EXPECT_TRUE(d.HasMember(key)) << key;
    EXPECT_NEAR(d["sim_seconds"].GetDouble(), 60.0, 1e-6);
    EXPECT_EQ(d["frames"].GetInt(), 3600);
    EXPECT_TRUE(d["coins"].IsString());
}

TEST_F(ExecutableTest, BadFlagsExitWithTwo) {
    EXPECT_EQ(run("--no-such-flag").code, 2);
    EXPECT_EQ(run("--headless --seconds soon").code, 2);
    EXPECT_EQ(run("--help").code, 0);
    EXPECT_EQ(run("--version").out.rfind("sudsville ", 0), 0u);
}

TEST_F(ExecutableTest, SaveSurvivesARestartAndExportsTypedKeys) {
    ASSERT_EQ(run("--headless --seconds 30 --seed 2" + data()).code, 0);
    const Result exported = run("save export" + data());
    ASSERT_EQ(exported.code, 0);
    rapidjson::Document d;
    d.Parse(exported.out.c_str());
    ASSERT_TRUE(d.IsObject());
    const std::pair<const char*, const char*> startKeys[] = {
        {"versionid", "int"},           {"firstload", "int"},         {"showRateLevel", "int"},
        {"tutorialIndex", "int"},       {"jsonkey", "text"},          {"coin", "text"},
        {"stationIndex", "int"},        {"FirstLoadCars", "int"},     {"CarsJsonKey", "text"},
        {"FirstLoadDailyCarId", "int"}, {"DailyCarIdJsonKey", "text"}};
    for (const auto& [key, type] : startKeys) {
        ASSERT_TRUE(d.HasMember(key)) << key;
        EXPECT_STREQ(d[key]["type"].GetString(), type) << key;
    }
    EXPECT_EQ(d["firstload"]["value"].GetInt(), 2);
    EXPECT_EQ(d["versionid"]["value"].GetInt(), 20180915);
    EXPECT_EQ(d["showRateLevel"]["value"].GetInt(), 14);
    EXPECT_EQ(d["FirstLoadCars"]["value"].GetInt(), 1);
    EXPECT_STREQ(d["DailyCarIdJsonKey"]["value"].GetString(), "[-1,0,-1,-1,1,-1,2]");
    const int timer = d["LevelTimerKey"]["value"].GetInt();
    EXPECT_GE(timer, 30);

    ASSERT_EQ(run("--headless --seconds 10 --seed 2" + data()).code, 0);
    rapidjson::Document again;
    const std::string second = run("save export" + data()).out;
    again.Parse(second.c_str());
    EXPECT_GE(again["LevelTimerKey"]["value"].GetInt(), timer + 10)
        << "the second run went on from the first";
    EXPECT_EQ(again["showRateLevel"]["value"].GetInt(), 14);
}

TEST_F(ExecutableTest, ImportReplacesTheSaveAndRefusesAMalformedFile) {
    const fs::path good = dir / "good.json";
    std::ofstream(good)
        << R"({"coin":{"type":"text","value":"424242"},"firstload":{"type":"int","value":0}})";
    ASSERT_EQ(run("save import " + good.string() + data()).code, 0);
    const fs::path bad = dir / "bad.json";
    std::ofstream(bad) << R"({"coin":{"type":"int","value":"oops"}})";
    EXPECT_EQ(run("save import " + bad.string() + data()).code, 1);
    const Result r = run("--headless --seconds 1 --report" + data());
    rapidjson::Document d;
    d.Parse(r.out.c_str());
    ASSERT_TRUE(d.IsObject()) << r.out;
    EXPECT_STREQ(d["coins"].GetString(), "424242") << "the good import stands, the bad one changed nothing";
}

TEST_F(ExecutableTest, CorruptSaveIsMovedAsideAndTheGameStartsFresh) {
    std::ofstream(dir / "sudsville.db") << "this is not a database, it is a note";
    const Result r = run("--headless --seconds 2 --report" + data());
    ASSERT_EQ(r.code, 0);
    bool movedAside = false;
    for (const auto& e : fs::directory_iterator(dir))
        movedAside |= e.path().filename().string().rfind("sudsville.db.broken-", 0) == 0;
    EXPECT_TRUE(movedAside);
    rapidjson::Document d;
    d.Parse(r.out.c_str());
    EXPECT_STREQ(d["coins"].GetString(), "0");
}

TEST_F(ExecutableTest, PanelFlagOpensAPanelOfTheSceneAndRefusesOtherNames) {
    EXPECT_EQ(run("--headless --seconds 1 --panel GameingPanel" + data()).code, 0);
    EXPECT_EQ(run("--headless --seconds 1 --panel NoSuchPanel" + data()).code, 2);
}
