// Writing changed values the way the game does (one change a frame, then endFrame) against the
// same writes as plain SQLite autocommit statements with default settings, in one run.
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

// Each statement is its own transaction, synced to disk before the next one starts.
double writeAutocommit(const std::filesystem::path& file, const std::vector<std::string>& keys) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return -1;
    sqlite3_exec(db, "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)", nullptr, nullptr,
                 nullptr);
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
    const double plainMs = writeAutocommit(folder / "plain.db", keys);
    std::filesystem::remove_all(folder);

    if (!store.committed || plainMs < 0) {
        std::fprintf(stderr, "store_bench: a write failed\n");
        return 1;
    }
    fmt::print(
        "store: {} writes on the game thread {:.2f} ms ({:.2f} us each), flush {:.2f} ms, {} commits; "
        "plain autocommit: {} writes {:.0f} ms; ratio {:.0f}x (game thread), {:.0f}x (with the flush)\n",
        kWrites, store.gameThreadMs, store.gameThreadMs * 1000.0 / kWrites, store.flushMs, store.commits,
        kWrites, plainMs, plainMs / store.gameThreadMs, plainMs / (store.gameThreadMs + store.flushMs));
    return 0;
}
