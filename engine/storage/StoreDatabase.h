#pragma once
// The store's SQLite file: opening with checks, reading every value, and committing batches. One
// thread at a time uses it: the game's thread while opening, then the writer thread.
//
// What a failure to open means decides what becomes of the file:
// - SQLite finds it corrupt, or not a database at all: it is moved aside and a fresh one made;
// - it is a database of another version of the game, or of an unknown layout: refused, untouched;
// - anything else (full disk, I/O error, no permission, read-only folder, busy): untouched; the
//   values are read without writing when that works, and the caller tries again later.
#include <filesystem>
#include <memory>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Sqlite.h"
#include "engine/storage/StoreBatch.h"

namespace engine {

class StoreDatabase;

// How an attempt to open the file failed, which decides what becomes of the file.
struct StoreOpenAttempt {
    enum class Failure {
        None,
        Corrupt,       // SQLite says the file is damaged or no database at all: it may be moved aside
        NotOurs,       // a database, but of another version of the game or another layout: refused
        Busy,          // another connection holds it: try again
        Inaccessible,  // storage trouble (full, I/O, permission, read-only): untouched, try again
    };
    Failure failure = Failure::None;
    SqliteError error;
    explicit operator bool() const { return failure != Failure::None; }
};

struct StoreOpenResult {
    std::unique_ptr<StoreDatabase> database;  // writable; null when the file cannot be written now
    StoredValueMap values;                    // what could be read
    StoreOpenReport report;
};

class StoreDatabase {
public:
    static constexpr int kSchemaVersion = 1;

    // `quiet`: the reason of a file that cannot be used goes to the report only, not the log (the
    // writer's retries, which log a change of reason themselves).
    static StoreOpenResult open(const std::filesystem::path& file, bool quiet = false);
    // Reads every value without writing anything (not even the journal files when the storage
    // cannot take them); how it failed when it cannot.
    static StoreOpenAttempt readOnly(const std::filesystem::path& file, StoredValueMap& values);

    // Commits the batch in one transaction; on failure nothing of it is kept and the error tells why.
    SqliteError write(const StoreBatch& batch);
    SqliteError checkpoint(int mode);
    // The file was deleted or replaced since it was opened: writes would go nowhere.
    bool fileHasMoved() const;

    // The player's terms for an SQLite failure.
    static StoreProblem problemOf(const SqliteError& error);

private:
    StoreDatabase() = default;
    // Opens and checks the file and reads every value; null, with the reason, if it cannot be used.
    // `created` tells a file that had no content yet.
    static std::unique_ptr<StoreDatabase> openChecked(const std::filesystem::path& file,
                                                      StoredValueMap& values, bool& created,
                                                      StoreOpenAttempt& attempt);
    static StoreOpenResult replaceCorrupt(StoreOpenResult result, const std::filesystem::path& file,
                                          const SqliteError& error, bool quiet);
    SqliteError prepareStatements();
    int upsert(const std::string& key, const StoredValue& value);

    SqliteConnection db_;  // declared first: the statements are finalized before it closes
    SqliteStatement begin_, commit_, rollback_, upsert_, deleteAll_;
};

}  // namespace engine
