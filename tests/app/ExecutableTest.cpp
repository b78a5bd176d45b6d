// Runs the real executable the way players, support and CI do.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <rapidjson/document.h>
#include <sqlite3.h>

#include "engine/storage/StoreLock.h"

namespace fs = std::filesystem;

namespace {
// What one shell command gave back. Only stdout is collected, unless the command itself sends
// stderr there.
struct Result {
    // The exit code, or -1 when the pipe could not be opened or the shell did not end by a normal
    // exit, so -1 can match no code a test expects.
    int code;
    std::string out;
};

// Runs the command through the shell, which is why redirections inside cmd work. The output is
// read to its end before pclose waits for the child: a child that writes more than the pipe holds
// would otherwise block for good.
Result runCommand(const std::string& cmd) {
    Result r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (std::size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
    const int status = pclose(p);
    // pclose gives a wait status and not the exit code: on Linux an exit with 2 arrives as 512,
    // and WEXITSTATUS turns it back into 2.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Drops stderr, so that a log line there cannot mix with the JSON the tests parse from out.
Result run(const std::string& args) {
    return runCommand(std::string(SUDS_EXECUTABLE) + " " + args + " 2>/dev/null");
}

// What the run says on stderr, its first words after the program's name.
std::string runWithErrors(const std::string& args) {
    // The order of the redirections matters: stderr is pointed at the pipe first, then stdout
    // alone goes to /dev/null. The other way round both would be thrown away.
    const std::string said = runCommand(std::string(SUDS_EXECUTABLE) + " " + args + " 2>&1 >/dev/null").out;
    const std::string prefix = "sudsville: ";
    const auto at = said.find(prefix);
    // Text before the prefix is cut off with it, so a test can ask for a message at position 0.
    // Without the prefix the whole text comes back, which keeps a failure readable.
    return at == std::string::npos ? said : said.substr(at + prefix.size());
}

// Gives each test a data folder of its own. The process id and the test's name are both in the
// folder's name, so tests that run side by side do not share a save.
class ExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("sudsville-exe-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so a folder left by a run that was cut short is
        // cleared before use.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Starts with a space, so it can be added straight to the end of other arguments.
    std::string data() const { return " --data-dir " + dir.string(); }
    fs::path dir;
};
}  // namespace

TEST_F(ExecutableTest, HeadlessRunPrintsTheReport) {
    const Result r = run("--headless --seconds 60 --seed 1 --report" + data());
    ASSERT_EQ(r.code, 0);
    rapidjson::Document d;
    d.Parse(r.out.c_str());
    // Must be an ASSERT: looking up a member of something that is not an object trips an assertion
    // inside RapidJSON.
    ASSERT_TRUE(d.IsObject()) << r.out;
    for (const char* key : {"sim_seconds", "frames", "wall_seconds", "coins", "level", "exp", "station"})
        EXPECT_TRUE(d.HasMember(key)) << key;
    EXPECT_NEAR(d["sim_seconds"].GetDouble(), 60.0, 1e-6);
    // 60 simulated seconds at the default step of 1/60 s make 3600 frames, however long the run
    // really takes.
    EXPECT_EQ(d["frames"].GetInt(), 3600);
    EXPECT_TRUE(d["coins"].IsString());
}

// Exit code 2 stands for a refused command line. The values 1e300 and 1e-300 are valid doubles, so
// reading them as numbers is not enough to refuse them; their range has to be checked as well.
TEST_F(ExecutableTest, BadFlagsExitWithTwo) {
    EXPECT_EQ(run("--no-such-flag").code, 2);
    EXPECT_EQ(run("--headless --seconds soon").code, 2);
    EXPECT_EQ(run("--headless --seconds 1e300").code, 2);
    EXPECT_EQ(run("--headless --fixed-dt 1e-300").code, 2);
    EXPECT_EQ(run("--screenshot x.png --at 1e300").code, 2);
    EXPECT_EQ(run("--headless --lang xx").code, 2);
    EXPECT_EQ(run("--help").code, 0);
    // rfind with position 0 looks at the start only, so this asks whether the text begins with the
    // name.
    EXPECT_EQ(run("--version").out.rfind("sudsville ", 0), 0u);
}

// Plays twice on one data folder and exports after each run. The export shows both the type and
// the value of what was stored.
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
        // Checked before the lookup below, since RapidJSON's operator[] requires the member to be
        // there.
        ASSERT_TRUE(d.HasMember(key)) << key;
        EXPECT_STREQ(d[key]["type"].GetString(), type) << key;
    }
    EXPECT_EQ(d["firstload"]["value"].GetInt(), 2);
    EXPECT_EQ(d["versionid"]["value"].GetInt(), 20180915);
    EXPECT_EQ(d["showRateLevel"]["value"].GetInt(), 14);
    EXPECT_EQ(d["FirstLoadCars"]["value"].GetInt(), 1);
    EXPECT_STREQ(d["DailyCarIdJsonKey"]["value"].GetString(), "[-1,0,-1,-1,1,-1,2]");
    // The timer must cover the 30 seconds played. If it reads 30 here, the second run of 10
    // seconds must bring it to at least 40; a game that started anew would end near 10.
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

// The order carries the test: a good import, then a refused one, then a short run whose report
// shows which of the two is in the save.
TEST_F(ExecutableTest, ImportReplacesTheSaveAndRefusesAMalformedFile) {
    const fs::path good = dir / "good.json";
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // next process reads it.
    std::ofstream(good)
        << R"({"coin":{"type":"text","value":"424242"},"firstload":{"type":"int","value":0}})";
    ASSERT_EQ(run("save import " + good.string() + " --allow-partial" + data()).code, 0);
    const fs::path bad = dir / "bad.json";
    std::ofstream(bad) << R"({"coin":{"type":"int","value":"oops"}})";
    EXPECT_EQ(run("save import " + bad.string() + data()).code, 1);
    const Result r = run("--headless --seconds 1 --report" + data());
    rapidjson::Document d;
    d.Parse(r.out.c_str());
    ASSERT_TRUE(d.IsObject()) << r.out;
    EXPECT_STREQ(d["coins"].GetString(), "424242") << "the good import stands, the bad one changed nothing";
}

// A save that is no database does not stop the game: the run still ends with 0, under a new save
// with no coins.
TEST_F(ExecutableTest, CorruptSaveIsMovedAsideAndTheGameStartsFresh) {
    std::ofstream(dir / "sudsville.db") << "this is not a database, it is a note";
    const Result r = run("--headless --seconds 2 --report" + data());
    ASSERT_EQ(r.code, 0);
    bool movedAside = false;
    // Only the start of the name is compared, as the moved file carries a further suffix after the
    // dash.
    for (const auto& e : fs::directory_iterator(dir))
        movedAside |= e.path().filename().string().rfind("sudsville.db.broken-", 0) == 0;
    EXPECT_TRUE(movedAside);
    rapidjson::Document d;
    d.Parse(r.out.c_str());
    EXPECT_STREQ(d["coins"].GetString(), "0");
}

// Each refused file must give exit code 1 and leave an export equal to the first one, byte for
// byte.
TEST_F(ExecutableTest, ImportThatWouldWipeTheSaveIsRefused) {
    ASSERT_EQ(run("--headless --seconds 5 --seed 3" + data()).code, 0);
    const std::string before = run("save export" + data()).out;
    // A reader that calls itself once per bracket could run out of stack at 100000 levels. The
    // expected code 1 asks for an orderly refusal, not a crash.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::pair<const char*, std::string> refused[] = {
        {"empty", "{}"},
        {"nested", "{\"coin\":" + deep + "}"},
        {"nested station text", before.substr(0, before.rfind('}')) +
                                    ",\"jsonkey\":{\"type\":\"text\",\"value\":\"" + deep + "\"}}"},
        {"coin of a million digits", before.substr(0, before.rfind('}')) +
                                         ",\"coin\":{\"type\":\"text\",\"value\":\"" +
                                         std::string(1000000, '9') + "\"}}"},
    };
    // The texts with before in them cut the export at its last brace, which opens the outer object
    // again for one more member: {A} becomes {A,B}.
    for (const auto& [name, text] : refused) {
        const fs::path file = dir / "import.json";
        std::ofstream(file) << text;
        EXPECT_EQ(run("save import " + file.string() + data()).code, 1) << name;
        EXPECT_EQ(run("save export" + data()).out, before) << name << ": the save is unchanged";
    }
    const fs::path empty = dir / "empty.json";
    std::ofstream(empty) << "{}";
    // The same text as the first refused case; only the flag differs.
    EXPECT_EQ(run("save import " + empty.string() + " --allow-partial" + data()).code, 0)
        << "asked for explicitly, an empty save is taken";
}

// A failed export prints nothing on stdout, so a caller who redirects it gets no half-written
// JSON.
TEST_F(ExecutableTest, ExportOfASaveThatCannotBeReadFailsAndTouchesNothing) {
    const Result none = run("save export" + data());
    EXPECT_EQ(none.code, 1) << "there is no save in an empty folder";
    EXPECT_TRUE(none.out.empty()) << none.out;
    std::ofstream(dir / "sudsville.db") << "this is not a database, it is a note";
    const Result damaged = run("save export" + data());
    EXPECT_EQ(damaged.code, 1);
    EXPECT_TRUE(damaged.out.empty()) << damaged.out;
    // Export leaves the damaged file in place with its content, unlike a game run, which moves it
    // aside.
    std::ifstream in(dir / "sudsville.db");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "this is not a database, it is a note");
}

TEST_F(ExecutableTest, SecondCopyOnTheSameSaveIsRefused) {
    ASSERT_EQ(run("--headless --seconds 2" + data()).code, 0);
    // Starts as Unavailable, so the check for Held passes only if tryAcquire sets it.
    engine::StoreLock::Result result = engine::StoreLock::Result::Unavailable;
    std::string detail;
    // The test process plays the first copy. What tryAcquire gives is kept to the end of the test,
    // while the child processes try the same save.
    const auto firstCopy = engine::StoreLock::tryAcquire(dir / "sudsville.db", result, detail);
    ASSERT_EQ(result, engine::StoreLock::Result::Held) << detail;
    EXPECT_EQ(run("--headless --seconds 2" + data()).code, 2);
    const fs::path file = dir / "import.json";
    std::ofstream(file) << run("save export" + data()).out;
    // A file refused for its content gives 1, so the 2 here tells the two reasons apart.
    EXPECT_EQ(run("save import " + file.string() + data()).code, 2) << "no import under a running game";
    EXPECT_EQ(runWithErrors("--headless --seconds 2" + data()).find("another copy"), 0u);
}

TEST_F(ExecutableTest, RunThatCannotSaveSaysSoAndExitsWithThree) {
    // A plain file in the middle of the path stops the folder from being made even for root, whom
    // missing permissions would not stop.
    std::ofstream(dir / "blocker") << "a file where the data folder should be";
    const Result blocked =
        run("--headless --seconds 2 --report --data-dir " + (dir / "blocker" / "data").string());
    EXPECT_EQ(blocked.code, 3);
    rapidjson::Document report;
    report.Parse(blocked.out.c_str());
    EXPECT_TRUE(report.IsObject()) << "the run itself went on: " << blocked.out;

    // A save of another version of the game is left as it was, and nothing of the run is saved over it.
    ASSERT_EQ(run("--headless --seconds 2" + data()).code, 0);
    sqlite3* db = nullptr;
    // user_version is a number SQLite keeps in the file's header for the application's own use.
    // Changing it makes a sound database look like a save of another version.
    ASSERT_EQ(sqlite3_open((dir / "sudsville.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 9", nullptr, nullptr, nullptr), SQLITE_OK);
    // Closed before the next run, so that the test holds no connection to the file the game is
    // about to open.
    sqlite3_close(db);
    const auto size = fs::file_size(dir / "sudsville.db");
    EXPECT_EQ(run("--headless --seconds 2" + data()).code, 3);
    EXPECT_EQ(fs::file_size(dir / "sudsville.db"), size);
    // Unlike a corrupt file, a save of another version must not be moved aside either.
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find("broken"), std::string::npos) << e.path();
}

// An unknown panel gives 2, the same code as a bad flag.
TEST_F(ExecutableTest, PanelFlagOpensAPanelOfTheSceneAndRefusesOtherNames) {
    EXPECT_EQ(run("--headless --seconds 1 --panel GameingPanel" + data()).code, 0);
    EXPECT_EQ(run("--headless --seconds 1 --panel NoSuchPanel" + data()).code, 2);
}
