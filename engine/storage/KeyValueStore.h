#pragma once
// The key-value store of settings: every value of the game's progress under a text key, each an
// int, a float or a text.
//
// All values live in memory; reads never touch the disk. Changes made during a frame are handed
// at endFrame() to a writer thread, which commits them to SQLite in one transaction (WAL journal,
// synchronous NORMAL) and runs the WAL checkpoints itself, so the game's thread never waits on
// the disk. flush() (quit, focus loss) hands over and waits. A crash of the game loses only the
// changes not yet committed (the last frame or so; a power cut may take the last few commits), and
// the database is never left corrupt. A database that cannot be opened or read is moved aside with
// a clear message, and the game starts with an empty store. A commit that fails (disk full, file
// deleted) keeps the values in memory and is retried with the next changes.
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

struct StoreOpenReport {
    bool movedAside = false;        // the old file could not be used and was renamed
    std::filesystem::path movedTo;  // where it went
    std::string reason;             // why, for the log
};

class KeyValueStore {
public:
    // A store in memory only: nothing reaches a disk (tests, benchmarks of the game logic).
    KeyValueStore();
    // Opens or creates the database file (and its folder). Never fails: if no file can be used at
    // all, the store runs in memory, file() is empty and openReport() says why.
    static std::unique_ptr<KeyValueStore> open(const std::filesystem::path& file);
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
