// One game per save: a second store on the same file writes nothing and says who holds it.
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "engine/storage/KeyValueStore.h"

using namespace engine;
using engine::test::readWithPlainSqlite;
using engine::test::TempFolder;

namespace {
class StoreLockTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path file = folder.path() / "sudsville.db";
};
}  // namespace

TEST_F(StoreLockTest, SecondStoreOnTheSameFileWritesNothing) {
    auto first = KeyValueStore::open(file);
    first->setInt("coins", 1);
    ASSERT_TRUE(first->flush());

    // Both stores live in the same process, so the lock has to keep out a second store here too,
    // not just another process.
    auto second = KeyValueStore::open(file);
    EXPECT_EQ(second->openReport().outcome, StoreOpenOutcome::InUse);
    EXPECT_EQ(second->health().problem, StoreProblem::InUse);
    EXPECT_FALSE(second->health().saveLoaded);
    // The second store does not show the save's content, so nobody plays on a copy that cannot be
    // saved.
    EXPECT_TRUE(second->snapshot().empty());
    second->setInt("coins", 99);
    EXPECT_FALSE(second->flush());
    second.reset();

    // Shows that closing the second store left the first one's lock and connection working, and
    // that the 99 never reached the file.
    first->setInt("gems", 2);
    ASSERT_TRUE(first->flush());
    EXPECT_EQ(readWithPlainSqlite(file), (std::map<std::string, std::string>{{"coins", "1"}, {"gems", "2"}}));
    first.reset();
    EXPECT_EQ(KeyValueStore::open(file)->openReport().outcome, StoreOpenOutcome::Opened)
        << "the lock goes with its holder";
}

TEST_F(StoreLockTest, HolderInAnotherProcessIsNamed) {
    // Two pipes fix the order: the child reports on "ready" once it holds the file, then blocks on
    // "release" so that it stays alive while the parent looks.
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto store = KeyValueStore::open(file);
        char c = 1;
        (void)!write(ready[1], &c, 1);
        (void)!read(release[0], &c, 1);
        // The file did not exist before, so the child's outcome is Created rather than Opened.
        _exit(store->openReport().outcome == StoreOpenOutcome::Created ? 0 : 1);
    }
    char c = 0;
    // Blocks until the child has opened its store; without this the parent might get the lock
    // first.
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    auto second = KeyValueStore::open(file);
    EXPECT_EQ(second->openReport().outcome, StoreOpenOutcome::InUse);
    EXPECT_NE(second->openReport().reason.find("process " + std::to_string(child)), std::string::npos)
        << second->openReport().reason;
    // Lets the child exit, which has to come after the checks above and before waitpid(), or both
    // processes would wait for each other.
    ASSERT_EQ(write(release[1], &c, 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
}

TEST_F(StoreLockTest, ReadingBesideTheHolderChangesNothing) {
    auto holder = KeyValueStore::open(file);
    holder->setText("coin", "777");
    ASSERT_TRUE(holder->flush());
    std::string reason;
    // Works while the holder has the file open, since it does not ask for the lock. On failure it
    // returns null and puts the cause into "reason".
    auto copy = KeyValueStore::readOnly(file, reason);
    ASSERT_TRUE(copy) << reason;
    EXPECT_EQ(copy->getText("coin"), "777");
    EXPECT_TRUE(copy->file().empty());

    EXPECT_FALSE(KeyValueStore::readOnly(folder.path() / "none.db", reason));
    EXPECT_NE(reason.find("no save"), std::string::npos) << reason;
    const auto junk = folder.path() / "junk.db";
    // The temporary stream closes at the end of the statement, so all 5000 bytes are in the file
    // before it is read.
    std::ofstream(junk) << std::string(5000, '!');
    EXPECT_FALSE(KeyValueStore::readOnly(junk, reason));
    EXPECT_NE(reason.find("damaged"), std::string::npos) << reason;
    EXPECT_EQ(std::filesystem::file_size(junk), 5000u) << "a damaged file is only read";
}
