// Writing changed values the way the game does (one change a frame, then endFrame) against the
// same writes as plain SQLite autocommit statements, in one run:
//   like for like: each write committed on its own, with the store's own settings (WAL journal,
//                  synchronous NORMAL, the same table), so the ratio is what batching and the
//                  writer thread give;
//   defaults:      each write committed with SQLite's defaults (rollback journal, fully synced),
//                  which adds what the journal mode gives.
// The like-for-like ratio is printed last.
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace {

constexpr int kWrites = 1000;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct StoreTimes {
    double gameThreadMs = 0;
    double flushMs = 0;
    std::uint64_t commits = 0;
    bool committed = false;
};

StoreTimes writeThroughStore(const std::filesystem::path& file, const std::vector<std::string>& keys) {
    StoreTimes times;
    auto store = engine::KeyValueStore::open(file);
    const auto start = Clock::now();
    for (int i = 0; i < kWrites; ++i) {
        store->setInt(keys[static_cast<std::size_t>(i)], i + 1);
        store->endFrame();
    }
    times.gameThreadMs = millisecondsSince(start);
    const auto flushStart = Clock::now();
    times.committed = store->flush();
    times.flushMs = millisecondsSince(flushStart);
    times.commits = store->commits();
    return times;
}

// Each statement is its own transaction. With `storeSettings` the file has the store's journal
// and sync settings and table; without, SQLite's defaults (rollback journal, synced to disk before
// the next write starts).
double writeAutocommit(const std::filesystem::path& file, const std::vector<std::string>& keys,
                       bool storeSettings) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return -1;
    if (storeSettings) {
        sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        sqlite3_exec(
            db, "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
            nullptr, nullptr, nullptr);
    } else {
        sqlite3_exec(db, "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)", nullptr,
                     nullptr, nullptr);
    }
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv(key, type, value) VALUES (?1, 0, ?2)", -1, &insert,
                       nullptr);
    const auto start = Clock::now();
    bool ok = insert != nullptr;
    for (int i = 0; ok && i < kWrites; ++i) {
        const std::string& key = keys[static_cast<std::size_t>(i)];
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, 2, i + 1);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    const double ms = millisecondsSince(start);
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return ok ? ms : -1;
}

}  // namespace

int main() {
    const auto folder =
        std::filesystem::temp_directory_path() / fmt::format("suds-store-bench-{}", ::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    std::vector<std::string> keys;
    for (int i = 0; i < kWrites; ++i) keys.push_back(fmt::format("station.{}.car.{}.washes", i % 8, i));

    const StoreTimes store = writeThroughStore(folder / "store.db", keys);
    const double walMs = writeAutocommit(folder / "plain-wal.db", keys, true);
    const double defaultMs = writeAutocommit(folder / "plain-default.db", keys, false);
    std::filesystem::remove_all(folder);

    if (!store.committed || walMs < 0 || defaultMs < 0) {
        std::fprintf(stderr, "store_bench: a write failed\n");
        return 1;
    }
    const double storeMs = store.gameThreadMs + store.flushMs;
    fmt::print(
        "store: {} writes on the game thread {:.2f} ms ({:.2f} us each), flush {:.2f} ms, {} commits\n",
        kWrites, store.gameThreadMs, store.gameThreadMs * 1000.0 / kWrites, store.flushMs, store.commits);
    fmt::print(
        "plain autocommit with SQLite's defaults (rollback journal, full sync): {:.1f} ms; "
        "ratio {:.0f}x (game thread), {:.1f}x (with the flush)\n",
        defaultMs, defaultMs / store.gameThreadMs, defaultMs / storeMs);
    fmt::print(
        "plain autocommit with the store's settings (WAL, synchronous NORMAL): {:.1f} ms; "
        "ratio {:.0f}x (game thread), {:.1f}x (with the flush)\n",
        walMs, walMs / store.gameThreadMs, walMs / storeMs);
    return 0;
}
