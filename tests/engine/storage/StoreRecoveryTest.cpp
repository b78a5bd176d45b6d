/*
 * Puts store files into bad states on disk, opens them through KeyValueStore and checks what it
 * reports, logs, keeps in memory and leaves in the folder. Damaged and foreign files come from
 * tables of maker functions that feed two parameterised suites over one fixture. The other tests
 * build their own trouble: a held write lock, a deleted folder, a path that cannot be created. The
 * files are inspected with raw reads or a separate SQLite connection, so the store's own view is
 * not taken as proof of what was saved.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoreFaultSupport.h"
#include "StoreTestSupport.h"
#include "engine/storage/KeyValueStore.h"

using namespace engine;
using engine::test::execPlainSqlite;
using engine::test::LogCapture;
using engine::test::readWithPlainSqlite;
using engine::test::TempFolder;

namespace {

// The file must exist, because file_size throws otherwise. The buffer gets its full size first,
// since read fills existing bytes and does not grow the string.
std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(std::filesystem::file_size(file), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The stream is a temporary that truncates the file and closes at the end of the statement, so the
// bytes are written out before the caller goes on. An empty string still creates a zero-length
// file.
void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A real store file big enough to span many pages, closed cleanly.
void writeRealStore(const std::filesystem::path& file) {
    // The values alone come to 2000 * 40 = 80,000 bytes. The store closes when it goes out of
    // scope, so callers may cut or edit the file right after the return.
    auto store = KeyValueStore::open(file);
    for (int i = 0; i < 2000; ++i) store->setText("car." + std::to_string(i), std::string(40, 'w'));
}

// One row of a parameter table. The name becomes the last part of the test's name, so it must be
// unique within its table and use letters, digits or underscores. A plain function pointer is
// enough because the lambdas capture nothing.
struct BrokenFile {
    const char* name;
    void (*make)(const std::filesystem::path& file);
};

// Files SQLite itself calls damaged: moved aside.
const BrokenFile kBrokenFiles[] = {
    {"GarbageBytes",
     [](const std::filesystem::path& file) {
         // Gives repeatable bytes from 0 to 250, starting 0, 138, 25. The first byte is 0, so the
         // file cannot be taken for one that begins with SQLite's text header.
         std::string garbage;
         for (int i = 0; i < 20000; ++i) garbage += static_cast<char>((i * 7919) % 251);
         writeBytes(file, garbage);
         // SQLite looks for its write-ahead log under this name. This row is the one that leads
         // the test into its check that the log moves too.
         writeBytes(file.string() + "-wal", "not a log either");
     }},
    {"TruncatedDatabase",
     [](const std::filesystem::path& file) {
         writeRealStore(file);
         // The first half still holds the SQLite header, so the file looks like a database until
         // its missing pages are noticed.
         std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
     }},
};

// Sound databases this game cannot read (another version of it, or another layout): refused.
const BrokenFile kForeignFiles[] = {
    {"OtherProgramsTables",
     [](const std::filesystem::path& file) { execPlainSqlite(file, "CREATE TABLE scores(name, points);"); }},
    {"NewerSchemaVersion",
     [](const std::filesystem::path& file) {
         // The file is a proper store in every other way, so the changed version number alone must
         // cause the refusal.
         writeRealStore(file);
         execPlainSqlite(file, "PRAGMA user_version = 7;");
     }},
    {"TableOfAnotherShape",
     [](const std::filesystem::path& file) {
         // The table has the right name but two columns, where the store's own kv table takes a
         // key, a type and a value.
         execPlainSqlite(file, "CREATE TABLE kv(name TEXT, data BLOB); PRAGMA user_version = 1;");
     }},
};

// The folder is declared before the file because the file's initialiser uses it. Each parameter
// gets a fresh fixture and so an empty folder.
class BrokenStoreTest : public ::testing::TestWithParam<BrokenFile> {
protected:
    TempFolder folder;
    std::filesystem::path file = folder.path() / "progress.db";
};

}  // namespace

TEST_P(BrokenStoreTest, IsMovedAsideAndTheStoreStartsEmptyAndUsable) {
    GetParam().make(file);
    // The bytes and the presence of a log are noted before the open, which moves both away. The
    // capture starts after the file is made, so messages from making it are not counted.
    const std::string original = readBytes(file);
    const bool hadLog = std::filesystem::exists(file.string() + "-wal");
    LogCapture log;

    auto store = KeyValueStore::open(file);
    const StoreOpenReport& report = store->openReport();
    // Stops here on failure, because the checks below read the file at movedTo.
    ASSERT_TRUE(report.movedAside);
    EXPECT_EQ(report.outcome, StoreOpenOutcome::MovedAside);
    EXPECT_FALSE(report.reason.empty());
    EXPECT_EQ(report.movedTo.parent_path(), file.parent_path());
    // rfind with position 0 can match at the very start alone, so this tests for a prefix.
    EXPECT_EQ(report.movedTo.filename().string().rfind("progress.db.broken-", 0), 0u) << report.movedTo;
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole binary file.
    EXPECT_TRUE(readBytes(report.movedTo) == original) << "the old file is kept as it was";
    if (hadLog) {
        EXPECT_TRUE(std::filesystem::exists(report.movedTo.string() + "-wal")) << "the log moves along";
    }
    EXPECT_EQ(log.count(LogLevel::Warning, {file.string(), report.movedTo.string(), report.reason}), 1);

    EXPECT_TRUE(store->snapshot().empty());
    EXPECT_EQ(store->file(), file);
    // There is no flush here, so closing the store has to save the value. The store is reset
    // before the second open so that the file is read back from disk, and the report is fetched
    // anew because the earlier one came from the closed store.
    store->setInt("coins", 5);
    store.reset();
    store = KeyValueStore::open(file);
    EXPECT_FALSE(store->openReport().movedAside);
    EXPECT_EQ(store->getInt("coins"), 5);
}

INSTANTIATE_TEST_SUITE_P(, BrokenStoreTest, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto& test) { return std::string(test.param.name); });

using ForeignStoreTest = BrokenStoreTest;

// The suite name is an alias of the fixture, yet it counts as a suite of its own, so it runs with
// the foreign files and not with the damaged ones.
TEST_P(ForeignStoreTest, IsRefusedAndNeverTouched) {
    GetParam().make(file);
    const std::string original = readBytes(file);
    LogCapture log;

    auto store = KeyValueStore::open(file);
    EXPECT_EQ(store->openReport().outcome, StoreOpenOutcome::Refused);
    EXPECT_FALSE(store->openReport().movedAside);
    EXPECT_EQ(store->health().problem, StoreProblem::OtherVersion);
    EXPECT_FALSE(store->health().saveLoaded);
    EXPECT_EQ(log.count(LogLevel::Error, {file.string(), "left untouched"}), 1);
    // A refused store still accepts values in memory, but flush has to return false so that a
    // caller can tell they are not on disk.
    store->setInt("coins", 5);
    EXPECT_FALSE(store->flush()) << "nothing of this session is saved";
    // Closed before the comparison, so a write made during closing would show up as changed bytes.
    store.reset();

    EXPECT_TRUE(readBytes(file) == original);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().find("broken"), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(, ForeignStoreTest, ::testing::ValuesIn(kForeignFiles),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(StoreRecoveryTest, SecondBrokenFileGetsItsOwnName) {
    TempFolder folder;
    const auto file = folder.path() / "progress.db";
    std::vector<std::filesystem::path> moved;
    for (int i = 0; i < 2; ++i) {
        // The number marks which content ended up under which name. The second round overwrites
        // the fresh store that the first open left at the same path.
        writeBytes(file, "garbage number " + std::to_string(i) + std::string(5000, '!'));
        // The store is a temporary, so it is closed at the end of this statement, before the next
        // round writes over the file. The path is stored in the vector by then.
        moved.push_back(KeyValueStore::open(file)->openReport().movedTo);
    }
    ASSERT_NE(moved[0], moved[1]);
    EXPECT_EQ(readBytes(moved[0]).rfind("garbage number 0", 0), 0u);
    EXPECT_EQ(readBytes(moved[1]).rfind("garbage number 1", 0), 0u);
}

TEST(StoreRecoveryTest, EmptyFileIsANewStoreNotABrokenOne) {
    TempFolder folder;
    const auto file = folder.path() / "progress.db";
    // SQLite treats a zero-length file as a valid empty database, so there is nothing to move
    // aside.
    writeBytes(file, "");
    auto store = KeyValueStore::open(file);
    EXPECT_FALSE(store->openReport().movedAside);
    store->setInt("coins", 1);
    EXPECT_TRUE(store->flush());
}

TEST(StoreRecoveryTest, RowsTheGameCannotUseAreSkippedAndKept) {
    TempFolder folder;
    const auto file = folder.path() / "progress.db";
    {
        // The inner scope closes the store, so the rows below are added to a finished file and are
        // met by the next open.
        auto store = KeyValueStore::open(file);
        store->setInt("coins", 42);
    }
    // Each row holds a key, a type number and a value. Type 9 is unknown to the store, 10000000000
    // is beyond a 32-bit int (2147483647), and 1e300 is beyond a float (about 3.4e38). The others
    // pair a type with a value of the wrong kind. That makes seven bad rows, hence seven warnings
    // and one usable entry.
    execPlainSqlite(file,
                    "INSERT INTO kv VALUES ('from.future', 9, 'x'), ('int.as.text', 0, 'ten'), "
                    "('int.too.big', 0, 10000000000), ('float.as.text', 1, 'fast'), "
                    "('float.too.big', 1, 1e300), ('text.as.int', 2, 5), ('type.as.text', 'Int', 1);");
    LogCapture log;

    auto store = KeyValueStore::open(file);
    EXPECT_FALSE(store->openReport().movedAside);
    EXPECT_EQ(store->snapshot().size(), 1u);
    EXPECT_EQ(store->getInt("coins"), 42);
    EXPECT_EQ(log.count(LogLevel::Warning, {"skipped"}), 7);
    EXPECT_EQ(log.count(LogLevel::Warning, {"from.future", "unknown"}), 1);

    // Saving a changed value must write that row without clearing the table, or the skipped rows
    // would be lost.
    store->setInt("coins", 43);
    ASSERT_TRUE(store->flush());
    const auto rows = readWithPlainSqlite(file);
    EXPECT_EQ(rows.at("coins"), "43");
    EXPECT_EQ(rows.at("from.future"), "'x'") << "a row of a newer game is not destroyed";
}

TEST(StoreRecoveryTest, FailedCommitKeepsTheValuesAndRetriesThem) {
    TempFolder folder;
    const auto file = folder.path() / "progress.db";
    auto store = KeyValueStore::open(file);
    store->setInt("coins", 1);
    ASSERT_TRUE(store->flush());

    // Another connection holds the write lock: every commit of the store fails meanwhile.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first write
    // and leave the store free to commit.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    // One value is set before the end of the frame and one after it, so both must survive the
    // failed saving. A single error is expected for the whole outage.
    store->setInt("coins", 2);
    store->endFrame();
    store->setInt("gems", 7);
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(store->getInt("coins"), 2) << "memory keeps the values";
    EXPECT_EQ(log.count(LogLevel::Error, {"Could not save", file.string()}), 1);
    EXPECT_EQ(store->health().problem, StoreProblem::InUse);

    // Ending the transaction and closing the connection frees the lock. No value is set before the
    // next flush, so the store itself must remember what is unsaved.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store->flush()) << "the next round retries without any new change";
    EXPECT_EQ(store->health().problem, StoreProblem::None);
    EXPECT_EQ(store->takeRecovery(), StoreRecovery::SavingAgain);
    EXPECT_EQ(store->takeRecovery(), StoreRecovery::None) << "told once";
    EXPECT_EQ(readWithPlainSqlite(file), (std::map<std::string, std::string>{{"coins", "2"}, {"gems", "7"}}));
}

TEST(StoreRecoveryTest, FileDeletedWhileRunningIsWrittenAnewWithEverything) {
    TempFolder folder;
    const auto file = folder.path() / "data" / "progress.db";
    auto store = KeyValueStore::open(file);
    store->setInt("coins", 1);
    store->setText("name", "Suds");
    ASSERT_TRUE(store->flush());

    LogCapture log;
    // On POSIX systems a deleted file can still be written through an open handle, so a save could
    // seem to work and leave nothing at the path. The name is not set again afterwards, so finding
    // it in the new file shows that all values were rewritten, not just the change.
    std::filesystem::remove_all(file.parent_path());
    store->setInt("coins", 2);
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(log.count(LogLevel::Error, {"vanished"}), 1);
    EXPECT_EQ(readWithPlainSqlite(file),
              (std::map<std::string, std::string>{{"coins", "2"}, {"name", "'Suds'"}}));
}

TEST(StoreRecoveryTest, FolderThatCannotBeMadeIsTriedAgainAndGetsEverything) {
    TempFolder folder;
    const auto blocker = folder.path() / "blocker";
    // A regular file stands where the parent folder is needed. This fails for any user, whereas
    // permission bits would not stop root.
    writeBytes(blocker, "a file where the folder should be");
    const auto file = blocker / "progress.db";
    LogCapture log;
    auto store = KeyValueStore::open(file);
    EXPECT_EQ(store->openReport().outcome, StoreOpenOutcome::Unavailable);
    EXPECT_FALSE(store->openReport().reason.empty());
    EXPECT_EQ(log.count(LogLevel::Error, {file.string(), "keeps trying"}), 1);
    EXPECT_NE(store->health().problem, StoreProblem::None);
    store->setInt("coins", 3);
    store->setText("name", "Suds");
    EXPECT_FALSE(store->flush()) << "nothing reached a disk";
    EXPECT_EQ(store->getInt("coins"), 3);

    // Frees the path while the store stays open. The name was set during the outage alone, so its
    // presence at the end shows that those values were kept.
    std::filesystem::remove(blocker);
    store->setInt("coins", 4);
    ASSERT_TRUE(engine::test::flushWithin(*store, 5.0)) << "the writer makes the file once it can";
    EXPECT_EQ(store->health().problem, StoreProblem::None);
    EXPECT_EQ(store->takeRecovery(), StoreRecovery::SavingAgain);
    EXPECT_EQ(readWithPlainSqlite(file),
              (std::map<std::string, std::string>{{"coins", "4"}, {"name", "'Suds'"}}));
}
