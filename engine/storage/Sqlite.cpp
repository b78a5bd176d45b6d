#include "engine/storage/Sqlite.h"

namespace engine {

int SqliteStatement::run() {
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) rc = sqlite3_step(stmt_.get());
    sqlite3_reset(stmt_.get());
    sqlite3_clear_bindings(stmt_.get());
    return rc;
}

SqliteConnection SqliteConnection::open(const std::filesystem::path& file, SqliteError& error) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteConnection connection;
    connection.db_.reset(raw);  // a handle comes back even on failure, to read the message and close
    if (rc != SQLITE_OK) {
        error = {rc, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
        connection.close();
        return connection;
    }
    sqlite3_extended_result_codes(raw, 1);
    return connection;
}

SqliteStatement SqliteConnection::prepare(std::string_view sql, SqliteError& error) const {
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v3(db_.get(), sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) error = lastError(rc);
    return SqliteStatement(stmt);
}

SqliteError SqliteConnection::exec(const char* sql) const {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return {};
    SqliteError error{rc, message ? message : sqlite3_errstr(rc)};
    sqlite3_free(message);
    return error;
}

SqliteError SqliteConnection::lastError(int code) const {
    return {code, db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code)};
}

}  // namespace engine
