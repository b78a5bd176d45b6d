/*
 * Checks what reaches the disk when a store is opened on a file. Setters change memory, endFrame()
 * hands the changed keys over for writing, and flush() returns true once they are committed;
 * closing the store writes what is left. The results are read back by reopening the store, through
 * a separate SQLite connection while it is still open, or after its process has died. Only one
 * store can hold the file at a time, so each test closes or loses the first before it opens the
 * next.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "engine/storage/KeyValueStore.h"

using namespace engine;
using engine::test::readWithPlainSqlite;
using engine::test::TempFolder;

namespace {

class StoreFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path file = folder.path() / "save" / "progress.db";  // the folder is made by open()
};

}  // namespace

TEST_F(StoreFileTest, ValuesSurviveCloseAndReopen) {
    // The length is passed because the constructor taking only a pointer would stop at the zero
    // byte and keep just "a".
    const std::string withNul("a\0b", 3);
    const std::string longText(100000, 'x');
    {
        auto store = KeyValueStore::open(file);
        ASSERT_EQ(store->file(), file);
        EXPECT_FALSE(store->openReport().movedAside);
        store->setInt("int.min", std::numeric_limits<std::int32_t>::min());
        store->setInt("int.max", std::numeric_limits<std::int32_t>::max());
        store->setFloat("float.negzero", -0.0f);
        store->setFloat("float.tiny", std::numeric_limits<float>::denorm_min());
        store->setFloat("float.inf", -std::numeric_limits<float>::infinity());
        store->setFloat("float.nan", std::numeric_limits<float>::quiet_NaN());
        store->setText("text.empty", "");
        store->setText("text.nul", withNul);
        store->setText("text.long", longText);
        store->setText("Straße ✓", "Schaum ✓");
        store->endFrame();
        store->setInt("after.last.frame", 5);  // the destructor hands this over too
    }
    // SQLite removes the -wal file when the last connection closes cleanly, so finding one here
    // would mean the close was incomplete.
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal")) << "the log is folded in at close";

    auto store = KeyValueStore::open(file);
    EXPECT_FALSE(store->openReport().movedAside);
    EXPECT_EQ(store->getInt("int.min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store->getInt("int.max"), std::numeric_limits<std::int32_t>::max());
    // -0.0f == 0.0f is true, so only the sign bit shows that the value survived. The positive
    // default makes a missing key fail as well.
    EXPECT_TRUE(std::signbit(store->getFloat("float.negzero", 1.0f)));
    EXPECT_EQ(store->getFloat("float.tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store->getFloat("float.inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store->getFloat("float.nan")));
    // Asks for the type because getText() could not tell an empty text from an absent key.
    EXPECT_EQ(store->typeOf("text.empty"), StoredType::Text);
    EXPECT_EQ(store->getText("text.nul"), withNul);
    EXPECT_EQ(store->getText("text.long"), longText);
    EXPECT_EQ(store->getText("Straße ✓"), "Schaum ✓");
    EXPECT_EQ(store->getInt("after.last.frame"), 5);
    EXPECT_EQ(store->snapshot().size(), 11u);
}

TEST_F(StoreFileTest, OnlyRealChangesAreHandedOver) {
    auto store = KeyValueStore::open(file);
    store->setInt("coins", 10);
    store->endFrame();
    store->setInt("coins", 10);  // the same value again: nothing to write
    store->endFrame();
    EXPECT_EQ(store->keysHandedOver(), 1u);

    store->setInt("coins", 11);
    store->setInt("coins", 12);
    store->setFloat("rate", std::numeric_limits<float>::quiet_NaN());
    store->endFrame();
    // One from the first frame, plus one each for "coins" and "rate": 11 is overwritten by 12
    // before the frame ends and is not counted.
    EXPECT_EQ(store->keysHandedOver(), 3u) << "several changes of a key in one frame are one write";

    // NaN never equals itself, so a plain == would see a change here and the count below would be
    // 5, not 4.
    store->setFloat("rate", std::numeric_limits<float>::quiet_NaN());
    store->setText("coins", "12");  // same digits, another type: a change
    store->endFrame();
    store->endFrame();
    EXPECT_EQ(store->keysHandedOver(), 4u);
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(readWithPlainSqlite(file).at("coins"), "'12'");
}

TEST_F(StoreFileTest, FlushMakesEveryFrameVisibleToAnotherConnection) {
    auto store = KeyValueStore::open(file);
    for (int frame = 1; frame <= 500; ++frame) {
        store->setInt("coins", frame);
        // Runs at frames 7, 14, up to 497, which is 71 times; the last value is 497 / 4 = 124.25.
        if (frame % 7 == 0) store->setFloat("wash.speed", static_cast<float>(frame) / 4.0f);
        store->endFrame();
    }
    store->setText("station", "downtown");
    // "station" was set after the last endFrame(), so flush() has to hand over open changes before
    // it waits for the commit.
    ASSERT_TRUE(store->flush());

    // The game keeps running: the file is read beside it, as after a crash right here.
    const auto rows = readWithPlainSqlite(file);
    EXPECT_EQ(rows.at("coins"), "500");           // INTEGER
    EXPECT_EQ(rows.at("wash.speed"), "124.25");   // REAL
    EXPECT_EQ(rows.at("station"), "'downtown'");  // TEXT
    EXPECT_GE(store->commits(), 1u);
    // Several frames may share a commit, so only the limits are fixed: at most one for each of the
    // 500 frames and one for the flush.
    EXPECT_LE(store->commits(), 501u);
    EXPECT_EQ(store->keysHandedOver(), 500u + 71u + 1u);
}

TEST_F(StoreFileTest, FileIsInWriteAheadModeWithTheSchemaVersion) {
    auto store = KeyValueStore::open(file);
    store->setInt("coins", 1);
    ASSERT_TRUE(store->flush());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Returns an empty string when the query fails, which then fails the comparison. The text is
    // copied before the statement is finalized, as SQLite frees it then, and an open statement
    // would keep sqlite3_close() from closing.
    const auto pragma = [db](const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string result;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        return result;
    };
    EXPECT_EQ(pragma("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(pragma("PRAGMA user_version"), "1");
    sqlite3_close(db);
}

TEST_F(StoreFileTest, ReplaceAllLeavesOnlyTheNewContentOnDisk) {
    auto store = KeyValueStore::open(file);
    store->setInt("old.a", 1);
    store->setInt("old.b", 2);
    store->endFrame();
    store->setInt("old.c", 3);  // changed but not yet handed over: replaced as well
    EXPECT_TRUE(store->replaceAll({{"new", {StoredType::Float, 0, 0.5f, ""}}}));

    // Read without a flush in between: once replaceAll() returns true, the new content has to be
    // committed.
    EXPECT_EQ(readWithPlainSqlite(file), (std::map<std::string, std::string>{{"new", "0.5"}}));
    // Needed before the next line, because the assignment would open the file first and destroy
    // the old store, with its lock, only afterwards.
    store.reset();
    store = KeyValueStore::open(file);
    EXPECT_EQ(store->snapshot().size(), 1u);
    EXPECT_EQ(store->getFloat("new"), 0.5f);
}

TEST_F(StoreFileTest, EverythingUpToTheLastFlushSurvivesAKilledProcess) {
    // Forked before any store exists, so the child has its own connection and lock; fork() copies
    // only the calling thread.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The game's process dies without closing the store: no destructor, no final checkpoint.
        auto store = KeyValueStore::open(file);
        for (int frame = 1; frame <= 100; ++frame) {
            store->setInt("coins", frame);
            store->endFrame();
        }
        store->setText("flushed", "yes");
        const bool flushed = store->flush();
        store->setInt("coins", 1000);  // after the last frame: may be lost
        // _exit() runs no destructors, and its status tells the parent whether the flush worked.
        _exit(flushed ? 0 : 1);
    }
    int status = 0;
    // Waiting for the child's end matters beyond its status: until then it would still hold the
    // lock.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    auto store = KeyValueStore::open(file);
    EXPECT_EQ(store->openReport().outcome, StoreOpenOutcome::Opened)
        << "the dead process's lock went with it";
    // The 1000 was set but never handed over, so the file still has the value of frame 100.
    EXPECT_EQ(store->getInt("coins"), 100);
    EXPECT_EQ(store->getText("flushed"), "yes");
}
