/*
 * Lets the storage tests work on real files and look at the results from outside the store. A
 * folder object gives each test its own place on disk and clears it at the end. The SQLite helpers
 * open and close a connection within each call, so they hold no lock between calls. The log
 * capture registers a sink for its own lifetime, so it must be created before the action whose
 * messages are to be counted.
 */
#pragma once
// Helpers for the store's tests: a private temp folder, a plain second SQLite connection reading
// what reached the disk, and a capture of the log.
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace engine::test {

class TempFolder {
public:
    TempFolder() {
        // The counter separates folders within a process and the process id separates test runs
        // side by side. The test info is null outside a running test, and the name then falls back
        // to "store".
        static std::atomic<int> counter{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "store";
        // Names of parameterised tests contain slashes, which would otherwise turn into nested
        // folders.
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() /
                ("suds-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + name);
        // Process ids are reused, so a folder left by an earlier run could have the same name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The overload with an error code is used because an exception leaving a destructor would
        // end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Reads the table as any other program would, through its own connection.
inline std::map<std::string, std::string> readWithPlainSqlite(const std::filesystem::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    // Read-only mode makes a missing file an error instead of creating an empty database. The
    // handle is closed even after a failed open, as SQLite requires.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db);
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    // quote() returns values as SQL literals, so text comes back as 'Suds' with its quotes and a
    // number as plain 43. Tests can thus tell the text '5' from the number 5.
    if (sqlite3_prepare_v2(db, "SELECT key, quote(value) FROM kv", -1, &stmt, nullptr) != SQLITE_OK)
        ADD_FAILURE() << "cannot read " << file << ": " << sqlite3_errmsg(db);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
        rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// Creates the file if it is missing, which the makers of foreign databases rely on. A failed
// ASSERT leaves this helper, not the calling test.
inline void execPlainSqlite(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

class LogCapture {
public:
    LogCapture()
        : id_(Log::addSink([this](LogLevel level, std::string_view message) {
              // The lock is shared with count, so messages may arrive from another thread while a
              // test is counting.
              std::lock_guard lock(mutex_);
              lines_.push_back({level, std::string(message)});
          })) {}
    ~LogCapture() { Log::removeSink(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every message of the level that contains all the given pieces.
    int count(LogLevel level, std::initializer_list<std::string_view> pieces) const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& line : lines_) {
            // With no pieces given, each line of the level counts. Pieces are matched as
            // substrings and in any order.
            bool all = line.level == level;
            for (std::string_view piece : pieces) all = all && line.text.find(piece) != std::string::npos;
            n += all;
        }
        return n;
    }

private:
    struct Line {
        LogLevel level;
        std::string text;
    };
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    // Must stay the last member: its initialiser registers the sink, which uses the mutex and the
    // lines, so both have to be constructed by then.
    int id_;
};

}  // namespace engine::test
