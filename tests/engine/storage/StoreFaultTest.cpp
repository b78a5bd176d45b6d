// A save on storage that fails is never moved aside or overwritten: what can be read is played,
// changes wait in memory, and once the fault is gone the save goes on from there. The faults are
// real: a disk that fills up, a folder that cannot be written, a file or folder without access.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "StoreFaultSupport.h"
#include "StoreTestSupport.h"
#include "engine/storage/KeyValueStore.h"

using namespace engine;
using engine::test::expectInChild;
using engine::test::Findings;
using engine::test::flushWithin;
using engine::test::TempFolder;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened yields an empty
// string, so call this while the file is readable.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A returning player's save, closed cleanly.
void writeSave(const fs::path& file) {
    // The store is destroyed on return, which writes the values out and gives up the lock, so the
    // caller can open the same file straight away.
    auto store = KeyValueStore::open(file);
    store->setInt("gameLevel", 12);
    store->setText("coin", "777");
}

// Looks only at the direct entries of the folder. The iterator throws when the folder cannot be
// listed, so access has to be restored before calling this.
bool nothingMovedAside(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find("broken") != std::string::npos) return false;
    return true;
}

// The save as a later start finds it.
void checkSavedLevel(Findings& f, const fs::path& file, int level) {
    // The caller must have reset its own store first, otherwise this open would find the file in
    // use.
    auto again = KeyValueStore::open(file);
    f.check(again->openReport().outcome == StoreOpenOutcome::Opened, "the save opens normally afterwards");
    f.check(again->getInt("gameLevel") == level,
            "the later start plays level " + std::to_string(again->getInt("gameLevel")));
    f.check(again->getText("coin") == "777", "the rest of the save is still there");
}

// Members are initialized in the order they are declared, so "folder" has to come before "disk"
// and "disk" before "file". SetUp() runs in the parent, which means the directory already exists
// when the child mounts over it or changes its mode.
class StoreFaultTest : public ::testing::Test {
protected:
    TempFolder folder;
    fs::path disk = folder.path() / "disk";
    fs::path file = disk / "sudsville.db";
    void SetUp() override { fs::create_directories(disk); }
};

}  // namespace

TEST_F(StoreFaultTest, DiskFillingUpDuringPlayKeepsTheChangesUntilThereIsRoom) {
    expectInChild([&](Findings& f) {
        std::string why;
        // 1 << 20 is 1048576 bytes, small enough to fill quickly. The mount has to come before
        // writeSave(), because it hides whatever the directory held before.
        if (!test::mountSmallDisk(disk, 1 << 20, why)) return f.skip(why);
        writeSave(file);
        // Opened while there is still room, so the fault strikes a store that is already running.
        // The filler then takes the remaining space.
        auto store = KeyValueStore::open(file);
        const fs::path filler = test::fillDisk(disk);
        store->setInt("gameLevel", 13);
        // 256 * 1024 is 262144 bytes, a quarter of the disk, so this commit cannot fit into
        // leftover space the way a single small number might.
        store->setText("garage", std::string(256 * 1024, 'g'));
        f.check(!store->flush(), "nothing fits on the full disk");
        f.check(store->health().problem == StoreProblem::StorageFull, "the player hears the disk is full");
        f.check(store->health().saveLoaded, "the save itself was read");
        // Reads are served from memory, so the failed flush must not roll the level back to 12.
        f.check(store->getInt("gameLevel") == 13, "the game plays on with its changes");

        fs::remove(filler);
        // The failed changes are still pending, so no setter is called again; flushing repeatedly
        // for up to five seconds has to be enough to write them.
        f.check(flushWithin(*store, 5.0), "room again: the changes are saved");
        f.check(store->health().problem == StoreProblem::None, "and the problem is gone");
        f.check(store->takeRecovery() == StoreRecovery::SavingAgain, "which the player is told");
        // Closes the store and frees its lock, which checkSavedLevel() needs in order to open the
        // file as a later start would.
        store.reset();
        f.check(nothingMovedAside(disk), "the save was never moved aside");
        checkSavedLevel(f, file, 13);
    });
}

TEST_F(StoreFaultTest, SaveOnAFullDiskIsPlayedAndSavedOnceThereIsRoom) {
    expectInChild([&](Findings& f) {
        std::string why;
        if (!test::mountSmallDisk(disk, 1 << 20, why)) return f.skip(why);
        writeSave(file);
        // Filled before the store opens, unlike in the test above, so opening itself has to cope
        // without free space.
        const fs::path filler = test::fillDisk(disk);
        auto store = KeyValueStore::open(file);
        f.check(!store->openReport().movedAside, "a save on a full disk is not moved aside");
        f.check(store->getInt("gameLevel") == 12, "it is read and played");
        store->setInt("gameLevel", 13);
        // The result is not checked: what counts is that level 13 is still pending when room
        // returns.
        store->flush();

        fs::remove(filler);
        f.check(flushWithin(*store, 5.0), "room again: the changes are saved");
        store.reset();
        f.check(nothingMovedAside(disk), "the save was never moved aside");
        checkSavedLevel(f, file, 13);
    });
}

TEST_F(StoreFaultTest, SaveInAReadOnlyFolderIsPlayedAndSavedOnceItCanBeWritten) {
    expectInChild([&](Findings& f) {
        std::string why;
        // Has to run before writeSave(), so that the save belongs to the user who later opens it
        // and changes the modes. As root the permission bits would be ignored and the fault would
        // not occur.
        if (!test::becomeOrdinaryUser(folder.path(), why)) return f.skip(why);
        writeSave(file);
        const std::string before = readBytes(file);
        // Read and enter, but no write: the save's own mode is unchanged, but no file can be
        // created beside it, which SQLite's write-ahead log depends on.
        test::setMode(disk, fs::perms::owner_read | fs::perms::owner_exec);

        auto store = KeyValueStore::open(file);
        f.check(store->openReport().outcome == StoreOpenOutcome::ReadOnly,
                "the save is read without writing");
        f.check(store->getInt("gameLevel") == 12, "and played");
        f.check(store->health().problem == StoreProblem::NoPermission,
                "the player hears why it is not saved");
        store->setInt("gameLevel", 13);
        f.check(!store->flush(), "nothing can be written");
        // Compares every byte with the copy taken before opening, so even a write that left the
        // values alone would be noticed.
        f.check(readBytes(file) == before, "the save is untouched");

        test::setMode(disk, fs::perms::owner_all);
        // The same store object recovers without being reopened, and it still holds level 13 from
        // before.
        f.check(flushWithin(*store, 5.0), "writable again: the changes are saved");
        f.check(store->takeRecovery() == StoreRecovery::SavingAgain, "which the player is told");
        store.reset();
        f.check(nothingMovedAside(disk), "the save was never moved aside");
        checkSavedLevel(f, file, 13);
    });
}

// One case of the parameterized test below; "name" becomes the last part of the test's name.
struct Denied {
    const char* name;
    bool folder;  // the folder denies access, else the file
};

class StoreWithoutPermissionTest : public StoreFaultTest, public ::testing::WithParamInterface<Denied> {};

TEST_P(StoreWithoutPermissionTest, SaveIsLeftAloneAndTakenUpOnceItCanBeRead) {
    expectInChild([&](Findings& f) {
        std::string why;
        if (!test::becomeOrdinaryUser(folder.path(), why)) return f.skip(why);
        writeSave(file);
        const std::string before = readBytes(file);
        const fs::path denied = GetParam().folder ? disk : file;
        // With the folder denied, the file cannot even be looked up; with the file denied, it is
        // visible but cannot be opened. Both must be reported as unreadable and not mistaken for a
        // missing save, which would start a new one.
        test::setMode(denied, fs::perms::none);

        auto store = KeyValueStore::open(file);
        f.check(store->openReport().outcome == StoreOpenOutcome::Unreadable, "the save cannot be read");
        f.check(!store->openReport().movedAside, "and is not moved aside");
        f.check(store->health().problem == StoreProblem::NoPermission, "the player hears why");
        f.check(!store->health().saveLoaded, "and that this session is not the save");
        store->setInt("gameLevel", 1);  // what a fresh start writes
        f.check(!store->flush(), "the stand-in is not saved");
        f.check(!store->saveBecameReadable(), "nothing to take up yet");

        // A folder needs the execute bit to be entered, while the file needs only read and write.
        test::setMode(denied, GetParam().folder ? fs::perms::owner_all
                                                : fs::perms::owner_read | fs::perms::owner_write);
        // The game hands over and flushes as it runs, which is when a build without the writer
        // thread tries the file again.
        f.check(test::waitFor(
                    [&] {
                        store->flush();
                        return store->saveBecameReadable();
                    },
                    5.0),
                "readable again: the save is offered");
        // Becoming readable does not switch the session by itself; this call does. It drops the
        // level 1 set above in favour of the saved 12, so progress made without the save cannot
        // overwrite it.
        store->adoptSave();
        f.check(store->getInt("gameLevel") == 12, "the player's own level is back");
        f.check(store->health().saveLoaded, "the session is the save now");
        f.check(store->takeRecovery() == StoreRecovery::SaveReopened, "which the player is told");
        // Changes after the switch belong to the save, so a single flush() has to succeed where it
        // failed before.
        store->setInt("gameLevel", 13);
        f.check(store->flush(), "and it is saved as usual");
        store.reset();
        f.check(nothingMovedAside(disk), "the save was never moved aside");
        checkSavedLevel(f, file, 13);
    });
}

// The empty first argument leaves out the prefix, so the cases end in "/File" and "/Folder". The
// generator may return only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, StoreWithoutPermissionTest,
                         ::testing::Values(Denied{"File", false}, Denied{"Folder", true}),
                         [](const auto& test) { return std::string(test.param.name); });
