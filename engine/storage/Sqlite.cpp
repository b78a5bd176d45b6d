/*
 * Wraps SQLite handles in owners and turns result codes into SqliteError values. Connections come
 * from open() or openToRead(), both through openWith(), and prepare the statements that run()
 * steps to their end. Callers have to check the error after each call, as an SQLite failure does
 * not throw.
 */
#include "engine/storage/Sqlite.h"

#include <fmt/format.h>

namespace engine {
namespace {
// A file name as an SQLite URI: every byte outside the unreserved set is percent-encoded, so no
// character of a folder name can be taken for a query parameter.
std::string fileUri(const std::filesystem::path& file, const char* query) {
    std::string uri = "file:";
    // A folder name such as a?b becomes a%3Fb, so its question mark cannot start the query part.
    for (const unsigned char c : file.string()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        uri += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return uri + query;
}
}  // namespace

// Success is SQLITE_DONE, not SQLITE_OK. Clearing the bindings also lets go of texts bound without
// a copy, before their owner frees them.
int SqliteStatement::run() {
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) rc = sqlite3_step(stmt_.get());
    sqlite3_reset(stmt_.get());
    sqlite3_clear_bindings(stmt_.get());
    return rc;
}

SqliteConnection SqliteConnection::openWith(const std::string& name, int flags, SqliteError& error) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    SqliteConnection connection;
    connection.db_.reset(raw);  // a handle comes back even on failure, to read the message and close
    if (rc != SQLITE_OK) {
        // The message belongs to the handle, so it is copied before close(). Without a handle the
        // code's general text serves.
        error = {rc, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc), raw ? sqlite3_system_errno(raw) : 0};
        connection.close();
        return connection;
    }
    // Codes now carry detail above the low byte, so callers mask with 0xff to get the primary
    // code.
    sqlite3_extended_result_codes(raw, 1);
    return connection;
}

SqliteConnection SqliteConnection::open(const std::filesystem::path& file, SqliteError& error) {
    return openWith(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
}

SqliteConnection SqliteConnection::openToRead(const std::filesystem::path& file, bool immutable,
                                              SqliteError& error) {
    return openWith(fileUri(file, immutable ? "?immutable=1" : ""), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                    error);
}

SqliteStatement SqliteConnection::prepare(std::string_view sql, SqliteError& error) const {
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v3(db_.get(), sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    // On success error keeps its old content, so the caller has to pass in a clear one.
    if (rc != SQLITE_OK) error = lastError(rc);
    return SqliteStatement(stmt);
}

SqliteError SqliteConnection::exec(const char* sql) const {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return {};
    SqliteError error{rc, message ? message : sqlite3_errstr(rc), sqlite3_system_errno(db_.get())};
    sqlite3_free(message);
    return error;
}

SqliteError SqliteConnection::lastError(int code) const {
    if (!db_) return {code, sqlite3_errstr(code), 0};
    return {code, sqlite3_errmsg(db_.get()), sqlite3_system_errno(db_.get())};
}

}  // namespace engine
