#pragma once
// Thin ownership wrappers over the SQLite C API, for the store's own use: the rest of the engine
// never sees sqlite3.h.
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct SqliteError {
    int code = SQLITE_OK;
    std::string message;
    int systemErrno = 0;  // the operating system's error behind it, when there was one
    explicit operator bool() const { return code != SQLITE_OK; }
};

class SqliteStatement {
public:
    SqliteStatement() = default;
    explicit SqliteStatement(sqlite3_stmt* stmt) : stmt_(stmt) {}
    sqlite3_stmt* get() const { return stmt_.get(); }
    explicit operator bool() const { return stmt_ != nullptr; }
    // Runs the statement to its end, discarding rows; resets it for the next use.
    int run();

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
};

class SqliteConnection {
public:
    SqliteConnection() = default;
    // Opens read-write, creating the file; on failure the connection is empty and error tells why.
    static SqliteConnection open(const std::filesystem::path& file, SqliteError& error);
    // Opens an existing file to read only; `immutable` also skips locking and the write-ahead log,
    // for a file on storage where not even those can be written.
    static SqliteConnection openToRead(const std::filesystem::path& file, bool immutable, SqliteError& error);

    sqlite3* get() const { return db_.get(); }
    explicit operator bool() const { return db_ != nullptr; }
    SqliteStatement prepare(std::string_view sql, SqliteError& error) const;
    // Runs one or more statements without results.
    SqliteError exec(const char* sql) const;
    SqliteError lastError(int code) const;
    // Closes now (statements must be gone first).
    void close() { db_.reset(); }

private:
    static SqliteConnection openWith(const std::string& name, int flags, SqliteError& error);
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    std::unique_ptr<sqlite3, Closer> db_;
};

}  // namespace engine
