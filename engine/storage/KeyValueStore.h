#pragma once
// The key-value store of settings: every value of the game's progress under a text key, each an
// int, a float or a text.
//
// All values live in memory; reads never touch the disk. Changes made during a frame are handed
// at endFrame() to a writer thread, which commits them to SQLite in one transaction (WAL journal,
// synchronous NORMAL) and runs the WAL checkpoints itself, so the game's thread never waits on
// the disk. flush() (quit, focus loss) hands over and waits. A crash of the game loses only the
// changes not yet committed (the last frame or so; a power cut may take the last few commits), and
// the database is never left corrupt.
//
// A save is never given up on a guess. Only a file that SQLite itself finds corrupt is moved
// aside (with a clear message) for a fresh one. A save of another version of the game, or of a
// layout this one does not know, is refused: left as it is and never written. Any other trouble
// (a full disk, an I/O error, a folder that cannot be written or read) leaves the file untouched:
// what could be read is played, changes wait in memory, health() says what is wrong, and the
// writer keeps trying to open and to commit until it works. One process at a time writes a store
// file (StoreLock); a second one gets InUse and writes nothing.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class StoredType { Int = 0, Float = 1, Text = 2 };

struct StoredValue {
    StoredType type = StoredType::Int;
    std::int32_t i = 0;
    float f = 0.0f;
    std::string s;
    bool operator==(const StoredValue&) const = default;
};

// What became of the save file when the store opened it.
enum class StoreOpenOutcome {
    InMemory,     // no file was asked for
    Opened,       // read, and writable
    Created,      // there was none (or an empty one): a new one was made
    MovedAside,   // SQLite found it corrupt: it was renamed beside itself and a new one made
    ReadOnly,     // read, but it cannot be written now: changes wait in memory, the writer retries
    Unreadable,   // it is there but cannot be read now: left untouched; the store starts empty and
                  // offers the save's values (saveBecameReadable) once it can read them
    Unavailable,  // there is none and none can be made now: the writer retries
    Refused,      // made by another version of the game, or of a layout it does not know: untouched
    InUse,        // another process holds its lock: untouched
};

// Why the save does not work now, in the terms the player is told.
enum class StoreProblem { None, StorageFull, NoPermission, DeviceError, InUse, OtherVersion };

struct StoreHealth {
    StoreProblem problem = StoreProblem::None;
    // False while the values in memory are not the save's (it could not be read, or is refused):
    // then nothing of this session reaches the save.
    bool saveLoaded = true;
};

// A problem that went away, told once (takeRecovery).
enum class StoreRecovery { None, SavingAgain, SaveReopened };

struct StoreOpenReport {
    StoreOpenOutcome outcome = StoreOpenOutcome::InMemory;
    StoreProblem problem = StoreProblem::None;
    bool movedAside = false;        // the old file was corrupt and was renamed
    std::filesystem::path movedTo;  // where it went
    std::string reason;             // why, for the log and the command line; InUse: who holds it
};

class KeyValueStore {
public:
    // A store in memory only: nothing reaches a disk (tests, benchmarks of the game logic).
    KeyValueStore();
    // Opens or creates the database file (and its folder) and takes its lock. Never fails: whatever
    // the file's state, the store runs, openReport() says what became of the file and health() what
    // is wrong now. file() is empty when the file is never to be written (Refused, InUse).
    static std::unique_ptr<KeyValueStore> open(const std::filesystem::path& file);
    // Reads a store file without writing anything, beside a game that may be running on it (save
    // export): a store in memory with its values, or null with the reason.
    static std::unique_ptr<KeyValueStore> readOnly(const std::filesystem::path& file, std::string& reason);
    ~KeyValueStore();  // flushes and stops the writer
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool has(std::string_view key) const;
    std::optional<StoredType> typeOf(std::string_view key) const;
    // A key that is absent, or holds another type, reads as the default.
    std::int32_t getInt(std::string_view key, std::int32_t def = 0) const;
    float getFloat(std::string_view key, float def = 0.0f) const;
    std::string getText(std::string_view key, std::string_view def = {}) const;
    // Setting a key to the value (and type) it already holds changes nothing and writes nothing.
    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setText(std::string_view key, std::string_view value);

    // End of a frame: hands the frame's changes to the writer thread without waiting.
    void endFrame();
    // Hands over and waits until the writer has tried everything; true when all of it is committed
    // (false: the error is logged and the values are retried with the next changes).
    bool flush();

    // Every key with its value, sorted by key.
    std::map<std::string, StoredValue> snapshot() const;
    // Replaces the whole content (save import), committed in one transaction, then flushed; the
    // result is flush()'s.
    bool replaceAll(const std::map<std::string, StoredValue>& values);

    const StoreOpenReport& openReport() const;
    // What keeps the save from working now; read every frame by the interface.
    StoreHealth health() const;
    // A problem that has just gone away, once.
    StoreRecovery takeRecovery();
    // The save that could not be read at the start (Unreadable) can be read now. Its owner tears
    // down whatever it built on the stand-in values, then calls adoptSave(), which puts the save's
    // values in place of everything in memory; the stand-in's changes are dropped.
    bool saveBecameReadable() const;
    void adoptSave();
    // The database file; empty when nothing reaches a disk.
    const std::filesystem::path& file() const;
    // Changed keys handed to the writer so far, and transactions it committed (benchmarks).
    std::uint64_t keysHandedOver() const;
    std::uint64_t commits() const;

private:
    struct Impl;
    explicit KeyValueStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
