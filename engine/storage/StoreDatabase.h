#pragma once
// The store's SQLite file: opening with checks (a file that cannot be used is moved aside and a
// fresh one made), reading every value, and committing batches. One thread at a time uses it:
// the game's thread while opening, then the writer thread.
#include <filesystem>
#include <memory>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Sqlite.h"
#include "engine/storage/StoreBatch.h"

namespace engine {

class StoreDatabase;

struct StoreOpenResult {
    std::unique_ptr<StoreDatabase> database;  // null when no file could be used at all
    StoredValueMap values;
    StoreOpenReport report;
};

class StoreDatabase {
public:
    static constexpr int kSchemaVersion = 1;

    static StoreOpenResult open(const std::filesystem::path& file);

    // Commits the batch in one transaction; on failure nothing of it is kept and the error tells why.
    SqliteError write(const StoreBatch& batch);
    SqliteError checkpoint(int mode);
    // The file was deleted or replaced since it was opened: writes would go nowhere.
    bool fileHasMoved() const;

private:
    StoreDatabase() = default;
    // Opens and checks the file and reads every value; null, with the reason, if it cannot be used.
    static std::unique_ptr<StoreDatabase> openChecked(const std::filesystem::path& file,
                                                      StoredValueMap& values, SqliteError& error);
    SqliteError prepareStatements();
    int upsert(const std::string& key, const StoredValue& value);

    SqliteConnection db_;  // declared first: the statements are finalized before it closes
    SqliteStatement begin_, commit_, rollback_, upsert_, deleteAll_;
};

}  // namespace engine
