/*
 * Opens, checks, reads and writes the SQLite file behind the store. open() goes through
 * openChecked(), which tests the integrity, then the layout, then reads the rows, and changes the
 * journal mode or the tables only after that. If it fails, the kind of failure decides: a corrupt
 * file moves aside for a fresh one, an unknown layout is refused, and trouble with access falls
 * back to readOnly(), so the values can be played while the writer retries. An opened database
 * keeps its statements prepared, and write() runs them as one transaction.
 */
#include "engine/storage/StoreDatabase.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include <fmt/chrono.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Another connection holding the lock (rare: only the game writes this file) delays a commit by
// this much before it fails and is retried with the next batch.
constexpr int kBusyTimeoutMs = 250;
// The log file is reused after each checkpoint; beyond this size it is cut back.
constexpr int kJournalSizeLimit = 1 << 20;
// Files SQLite keeps beside the database; they belong to it and move with it.
constexpr const char* kSideFileSuffixes[] = {"-wal", "-shm", "-journal"};

std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix) {
    return std::filesystem::path(file.string() + suffix);
}

// The length is asked after the text, since fetching the text may convert the value first. Passing
// it on keeps embedded zero bytes; a NULL reads as an empty string.
std::string columnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
                : std::string();
}

// Reads the first column of the first row. The result is empty exactly when error is set, so
// callers test error and then dereference. error must come in clear, because a successful prepare
// does not reset it.
std::optional<sqlite3_int64> queryInt(const SqliteConnection& db, const char* sql, SqliteError& error) {
    SqliteStatement stmt = db.prepare(sql, error);
    if (error) return std::nullopt;
    const int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) {
        error = db.lastError(rc);
        return std::nullopt;
    }
    return sqlite3_column_int64(stmt.get(), 0);
}

// quick_check(1) stops at the first problem. Damage can arrive as a row of text instead of an
// error code, so it is turned into SQLITE_CORRUPT here, which failureOf() maps to Corrupt.
SqliteError checkIntegrity(const SqliteConnection& db) {
    SqliteError error;
    SqliteStatement stmt = db.prepare("PRAGMA quick_check(1)", error);
    if (error) return error;
    const int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) return db.lastError(rc);
    const std::string verdict = columnText(stmt.get(), 0);
    if (verdict != "ok") return {SQLITE_CORRUPT, "integrity check failed: " + verdict};
    return {};
}

SqliteError useWriteAheadLog(const SqliteConnection& db) {
    SqliteError error;
    SqliteStatement stmt = db.prepare("PRAGMA journal_mode = WAL", error);
    if (error) return error;
    const int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) return db.lastError(rc);
    // A file system without shared memory keeps the old journal: slower commits, still safe.
    if (const std::string mode = columnText(stmt.get(), 0); mode != "wal")
        Log::warning("The stored game data keeps journal mode '{}' (write-ahead log unavailable)", mode);
    stmt = {};
    // Checkpoints are the writer thread's own job, so no commit ever pays for one.
    return db.exec(fmt::format("PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0; "
                               "PRAGMA journal_size_limit = {};",
                               kJournalSizeLimit)
                       .c_str());
}

using Failure = StoreOpenAttempt::Failure;
using Attempt = StoreOpenAttempt;

// Sorts by the primary code in the low byte. SQLITE_IOERR_READ is 266, and 266 & 0xff is 10,
// SQLITE_IOERR, which ends as Inaccessible. Only the two codes that condemn the file's content
// become Corrupt, because that verdict moves the file aside.
Failure failureOf(const SqliteError& error) {
    switch (error.code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return Failure::Corrupt;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Failure::Busy;
        default:
            return Failure::Inaccessible;
    }
}

// An SQL error where the file's own layout is read means a layout this game does not know.
Failure layoutFailureOf(const SqliteError& error) {
    // A missing table gives SQLITE_ERROR, which failureOf() would class as Inaccessible, a trouble
    // worth retrying; an unknown layout does not mend itself.
    return (error.code & 0xff) == SQLITE_ERROR ? Failure::NotOurs : failureOf(error);
}

Attempt failed(Failure failure, SqliteError error) {
    return {failure, std::move(error)};
}

Attempt failed(SqliteError error) {
    const Failure failure = failureOf(error);
    return {failure, std::move(error)};
}

// Only reads: a file that is not ours must stay exactly as it is.
Attempt inspectSchema(const SqliteConnection& db, bool& fresh) {
    SqliteError error;
    const auto version = queryInt(db, "PRAGMA user_version", error);
    if (error) return failed(error);
    fresh = false;
    if (*version == StoreDatabase::kSchemaVersion) return {};
    // SQLite reports 0 for a file whose version was never set. That can be a new file or a foreign
    // one, and the table count below tells them apart.
    if (*version != 0)
        return failed(Failure::NotOurs,
                      {SQLITE_NOTADB, fmt::format("it was written by another version of the "
                                                  "game (layout {}; this one reads {})",
                                                  *version, StoreDatabase::kSchemaVersion)});
    const auto tables = queryInt(db, "SELECT count(*) FROM sqlite_master", error);
    if (error) return failed(error);
    if (*tables != 0)
        return failed(Failure::NotOurs, {SQLITE_NOTADB, "it holds tables of an unknown layout"});
    fresh = true;
    return {};
}

// If a statement fails, exec stops before the COMMIT, and closing the connection rolls the open
// transaction back.
SqliteError createSchema(const SqliteConnection& db) {
    // The version is set in the same transaction, so a file never has the table without it.
    return db.exec(fmt::format("BEGIN; "
                               "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                               "WITHOUT ROWID; "
                               "PRAGMA user_version = {}; COMMIT;",
                               StoreDatabase::kSchemaVersion)
                       .c_str());
}

// Closing a connection normally folds the write-ahead log into the file and deletes it; while the
// file is only being checked neither happens, so a file that fails the checks is left exactly as
// it was, or moves aside with everything it had.
void keepLogOnClose(const SqliteConnection& db, bool keep) {
    // Two settings are needed: the first keeps the log files from being deleted on close, the
    // second keeps the log from being copied into the database.
    int persist = keep ? 1 : 0;
    sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
}

// Checks a value against the type its row declares and gives nothing on a mismatch. The column
// takes any SQLite type, and the reading calls would convert silently, turning a text into the
// number 0.
std::optional<StoredValue> decodeValue(sqlite3_stmt* row, sqlite3_int64 type) {
    const int column = 2;
    // Asked before any reading call, since a conversion may change what SQLite reports here.
    const int stored = sqlite3_column_type(row, column);
    StoredValue value;
    switch (type) {
        case static_cast<int>(StoredType::Int): {
            const sqlite3_int64 i = sqlite3_column_int64(row, column);
            // SQLite holds 64 bits and the store 32, so 2147483648 is rejected instead of wrapping
            // to a negative number.
            if (stored != SQLITE_INTEGER || i < std::numeric_limits<std::int32_t>::min() ||
                i > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            value.type = StoredType::Int;
            value.i = static_cast<std::int32_t>(i);
            return value;
        }
        case static_cast<int>(StoredType::Float): {
            value.type = StoredType::Float;
            // SQLite stores a NaN as NULL.
            if (stored == SQLITE_NULL) {
                value.f = std::numeric_limits<float>::quiet_NaN();
                return value;
            }
            const double d = sqlite3_column_double(row, column);
            // An infinity passes, while a finite 1e39, beyond FLT_MAX (about 3.4e38), is rejected,
            // as no float can hold it.
            if ((stored != SQLITE_FLOAT && stored != SQLITE_INTEGER) ||
                (std::isfinite(d) && std::fabs(d) > FLT_MAX))
                return std::nullopt;
            value.f = static_cast<float>(d);
            return value;
        }
        case static_cast<int>(StoredType::Text):
            if (stored != SQLITE_TEXT) return std::nullopt;
            value.type = StoredType::Text;
            value.s = columnText(row, column);
            return value;
        default:
            return std::nullopt;
    }
}

// Relies on the enum's values running without gaps from 0 to 2; a type added after Text has to
// move the upper bound.
bool isKnownType(sqlite3_int64 type) {
    return type >= static_cast<int>(StoredType::Int) && type <= static_cast<int>(StoredType::Text);
}

// A row the game cannot use is left on disk untouched and skipped, never fatal.
void decodeRow(sqlite3_stmt* row, StoredValueMap& values) {
    if (sqlite3_column_type(row, 0) == SQLITE_NULL) {
        Log::warning("A stored value without a key was skipped");
        return;
    }
    std::string key = columnText(row, 0);
    // -1 lies outside the known range, so a type that is not an integer is skipped just below.
    const sqlite3_int64 type =
        sqlite3_column_type(row, 1) == SQLITE_INTEGER ? sqlite3_column_int64(row, 1) : -1;
    if (!isKnownType(type)) {
        Log::warning("Stored value '{}' was skipped: its type {} is unknown", key, columnText(row, 1));
        return;
    }
    std::optional<StoredValue> value = decodeValue(row, type);
    if (!value) {
        Log::warning("Stored value '{}' was skipped: its content does not fit its type {}", key, type);
        return;
    }
    values.insert_or_assign(std::move(key), std::move(*value));
}

Attempt readValues(const SqliteConnection& db, StoredValueMap& values) {
    SqliteError error;
    SqliteStatement stmt = db.prepare("SELECT key, type, value FROM kv", error);
    if (error) return failed(layoutFailureOf(error), error);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) decodeRow(stmt.get(), values);
    // Rows read before an error stay in values, so a caller must not use them after a failure.
    if (rc != SQLITE_DONE) return failed(db.lastError(rc));
    return {};
}

// Checks and reads a file through a connection that writes nothing.
Attempt readThrough(const SqliteConnection& db, StoredValueMap& values) {
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    // Integrity comes first: on damaged pages the later queries could fail in ways that look like
    // an unknown layout.
    if (SqliteError error = checkIntegrity(db)) return failed(error);
    bool fresh = false;
    if (Attempt a = inspectSchema(db, fresh)) return a;
    if (fresh) return {};
    return readValues(db, values);
}

bool hasLogContent(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(withSuffix(file, "-wal"), ec);
    return !ec && size > 0;
}

// Finds a name not yet taken by a file or its log, so an earlier broken file is kept. A second one
// within the same second gets -2 at its end, the next one -3.
std::filesystem::path brokenFileName(const std::filesystem::path& file) {
    const std::string base =
        fmt::format("{}.broken-{:%Y%m%d-%H%M%S}", file.string(), fmt::localtime(std::time(nullptr)));
    std::filesystem::path name(base);
    std::error_code ec;
    for (int n = 2;
         std::filesystem::exists(name, ec) || std::filesystem::exists(withSuffix(name, "-wal"), ec); ++n)
        name = fmt::format("{}-{}", base, n);
    return name;
}

// Renames the file and the journal files beside it; they hold its pages and must not meet a new
// file of the same name.
bool moveAside(const std::filesystem::path& file, std::filesystem::path& movedTo, std::error_code& ec) {
    movedTo = brokenFileName(file);
    // The database goes first; if that fails, the loop stops at once and the side files stay
    // beside it.
    std::filesystem::rename(file, movedTo, ec);
    for (const char* suffix : kSideFileSuffixes) {
        if (ec) break;
        const std::filesystem::path side = withSuffix(file, suffix);
        if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, withSuffix(movedTo, suffix), ec);
    }
    return !ec;
}

enum class Presence { Absent, Present, Unknown };

// Whether the file is there; Unknown when even that cannot be learned (a folder without access):
// such a file is treated as a save that must not be overwritten.
Presence presenceOf(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // Tested before ec, because a missing file may set ec too and would then pass for Unknown.
    if (status.type() == std::filesystem::file_type::not_found) return Presence::Absent;
    return ec ? Presence::Unknown : Presence::Present;
}

StoreProblem problemOfErrno(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return StoreProblem::StorageFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return StoreProblem::NoPermission;
        default:
            return StoreProblem::DeviceError;
    }
}

// The store cannot write the file now; the writer tries again later.
StoreOpenResult waiting(StoreOpenResult result, const std::filesystem::path& file, StoreOpenOutcome outcome,
                        StoreProblem problem, const std::string& why, bool quiet) {
    result.database.reset();
    // Only with ReadOnly are these the save's full values. In the other outcomes they may be
    // partial and must not pass for the save.
    if (outcome != StoreOpenOutcome::ReadOnly) result.values.clear();
    result.report.outcome = outcome;
    result.report.problem = problem;
    // An earlier reason stays in front, so after a move aside the report tells both the damage and
    // why no new file could be made.
    result.report.reason = result.report.reason.empty() ? why : result.report.reason + "; " + why;
    const char* state = outcome == StoreOpenOutcome::ReadOnly     ? "was read but cannot be written"
                        : outcome == StoreOpenOutcome::Unreadable ? "cannot be read"
                                                                  : "cannot be made";
    if (!quiet)
        Log::error("The stored game data {} {} now: {}. It is left as it is, and the game keeps trying",
                   file.string(), state, why);
    return result;
}

StoreOpenResult refused(StoreOpenResult result, const std::filesystem::path& file, const std::string& why) {
    result.database.reset();
    result.values.clear();
    result.report.outcome = StoreOpenOutcome::Refused;
    result.report.problem = StoreProblem::OtherVersion;
    result.report.reason = why;
    Log::error("The stored game data {} is not used: {}. It is left untouched, and nothing is saved over it",
               file.string(), why);
    return result;
}

}  // namespace

// Picks what the player is told, first by SQLite's primary code and, where that says too little,
// by the operating system's error. An SQLITE_IOERR with ENOSPC behind it becomes StorageFull; one
// without a system error becomes DeviceError.
StoreProblem StoreDatabase::problemOf(const SqliteError& error) {
    switch (error.code & 0xff) {
        case SQLITE_FULL:
            return StoreProblem::StorageFull;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return StoreProblem::NoPermission;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StoreProblem::InUse;
        case SQLITE_CANTOPEN:
            // A file that cannot be opened may also mean a full disk, so the system's error
            // decides between the two.
            return error.systemErrno == ENOSPC || error.systemErrno == EDQUOT ? StoreProblem::StorageFull
                                                                              : StoreProblem::NoPermission;
        default:
            return error.systemErrno ? problemOfErrno(error.systemErrno) : StoreProblem::DeviceError;
    }
}

// Makes up to two tries, each on its own connection: a normal read, which respects locks and the
// log, then an immutable one, which ignores both.
StoreOpenAttempt StoreDatabase::readOnly(const std::filesystem::path& file, StoredValueMap& values) {
    SqliteError error;
    Attempt attempt;
    {
        // The enclosing block closes this connection before the log is looked at and the file is
        // opened again.
        SqliteConnection db = SqliteConnection::openToRead(file, false, error);
        attempt = error ? failed(error) : readThrough(db, values);
    }
    // Storage that cannot take even the journal's shared-memory file (a read-only folder): read
    // the file as it stands. Only when no log holds commits that are not in the file yet.
    if (attempt.failure != Failure::Inaccessible || hasLogContent(file)) return attempt;
    values.clear();
    error = {};
    SqliteConnection db = SqliteConnection::openToRead(file, true, error);
    Attempt immutable = error ? failed(error) : readThrough(db, values);
    // When both tries fail the first error is reported, as it describes the normal way in.
    return immutable ? attempt : immutable;
}

StoreOpenResult StoreDatabase::open(const std::filesystem::path& file, bool quiet) {
    StoreOpenResult result;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // When even the folder's presence is unknown, a save may lie behind it, so the work goes on
    // and can end as Unreadable instead of Unavailable.
    if (ec && presenceOf(file.parent_path()) != Presence::Unknown)
        return waiting(std::move(result), file, StoreOpenOutcome::Unavailable, problemOfErrno(ec.value()),
                       "its folder cannot be made: " + ec.message(), quiet);
    // Learned before openChecked(), which may create the file: afterwards a new, empty file could
    // pass for an existing save.
    const Presence presence = presenceOf(file);

    bool created = false;
    Attempt attempt;
    result.database = openChecked(file, result.values, created, attempt);
    if (result.database) {
        result.report.outcome = created ? StoreOpenOutcome::Created : StoreOpenOutcome::Opened;
        return result;
    }
    switch (attempt.failure) {
        case Failure::Corrupt:
            return replaceCorrupt(std::move(result), file, attempt.error, quiet);
        case Failure::NotOurs:
            return refused(std::move(result), file, attempt.error.message);
        case Failure::Busy:
            return waiting(std::move(result), file, StoreOpenOutcome::Unreadable, StoreProblem::InUse,
                           "another program holds it: " + attempt.error.message, quiet);
        case Failure::Inaccessible:
        case Failure::None:
            break;
    }
    const StoreProblem problem = problemOf(attempt.error);
    // Only a file known to be absent ends here; Unknown goes on and is treated as a save.
    if (presence == Presence::Absent)
        return waiting(std::move(result), file, StoreOpenOutcome::Unavailable, problem,
                       "it cannot be created: " + attempt.error.message, quiet);

    result.values.clear();
    // Opening for writing failed, yet reading may still work; then the save's values are played
    // while changes wait in memory.
    const Attempt read = readOnly(file, result.values);
    switch (read.failure) {
        case Failure::None:
            return waiting(std::move(result), file, StoreOpenOutcome::ReadOnly, problem,
                           attempt.error.message, quiet);
        case Failure::Corrupt:
            return replaceCorrupt(std::move(result), file, read.error, quiet);
        case Failure::NotOurs:
            return refused(std::move(result), file, read.error.message);
        case Failure::Busy:
        case Failure::Inaccessible:
            break;
    }
    return waiting(std::move(result), file, StoreOpenOutcome::Unreadable,
                   read.failure == Failure::Busy ? StoreProblem::InUse : problem, attempt.error.message,
                   quiet);
}

// Only a file SQLite itself calls corrupt gets here: it moves aside with its journal files and a
// fresh file takes its place.
StoreOpenResult StoreDatabase::replaceCorrupt(StoreOpenResult result, const std::filesystem::path& file,
                                              const SqliteError& error, bool quiet) {
    result.values.clear();
    std::error_code ec;
    if (!moveAside(file, result.report.movedTo, ec)) {
        // The name was filled in before the rename was tried, so it is emptied again.
        result.report.movedTo.clear();
        return waiting(
            std::move(result), file, StoreOpenOutcome::Unreadable, problemOfErrno(ec.value()),
            fmt::format("it is damaged ({}) and cannot be moved aside ({})", error.message, ec.message()),
            quiet);
    }
    result.report.movedAside = true;
    result.report.reason = error.message;
    Log::warning(
        "The stored game data {} could not be read ({}); it was moved to {} and the game starts afresh",
        file.string(), error.message, result.report.movedTo.string());

    bool created = false;
    Attempt attempt;
    result.database = openChecked(file, result.values, created, attempt);
    if (!result.database) {
        // The outcome stays MovedAside even without a new file; the problem and the null database
        // show that saving has to wait.
        result = waiting(std::move(result), file, StoreOpenOutcome::MovedAside, problemOf(attempt.error),
                         "a new file cannot be made: " + attempt.error.message, quiet);
        return result;
    }
    result.report.outcome = StoreOpenOutcome::MovedAside;
    return result;
}

// Returns a ready database, or null with the cause in attempt and values empty. The order matters:
// integrity, layout and rows are only read, while the journal switch and the new schema write, so
// they wait until the file has proved to be new or ours.
std::unique_ptr<StoreDatabase> StoreDatabase::openChecked(const std::filesystem::path& file,
                                                          StoredValueMap& values, bool& created,
                                                          StoreOpenAttempt& attempt) {
    attempt = {};
    SqliteError error;
    std::unique_ptr<StoreDatabase> database(new StoreDatabase());
    SqliteConnection& db = database->db_;
    db = SqliteConnection::open(file, error);
    if (error) {
        attempt = failed(error);
        return nullptr;
    }
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    keepLogOnClose(db, true);
    bool fresh = false;
    // Each operand is true on failure, so the chain stops at the first problem. Integrity, journal
    // and schema steps report through error, the other two through attempt, and the body turns the
    // former into the latter.
    if ((error = checkIntegrity(db)) || (attempt = inspectSchema(db, fresh)) ||
        (!fresh && (attempt = readValues(db, values))) || (error = useWriteAheadLog(db)) ||
        (fresh && (error = createSchema(db)))) {
        if (error) attempt = failed(error);
        values.clear();
        return nullptr;
    }
    // Preparing compiles the SQL against the real table, so a layout that cannot take these
    // statements shows up here and not at the first save.
    if ((error = database->prepareStatements())) {
        attempt = failed(layoutFailureOf(error), error);
        values.clear();
        return nullptr;
    }
    keepLogOnClose(db, false);
    created = fresh;
    return database;
}
SqliteError StoreDatabase::prepareStatements() {
    SqliteError error;
    // BEGIN IMMEDIATE takes the write lock at once, so a busy database fails before any row is
    // written.
    const std::pair<SqliteStatement*, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, "INSERT OR REPLACE INTO kv(key, type, value) VALUES (?1, ?2, ?3)"},
        {&deleteAll_, "DELETE FROM kv"},
    };
    for (const auto& [statement, sql] : statements) {
        *statement = db_.prepare(sql, error);
        if (error) return {error.code, "unexpected layout: " + error.message};
    }
    return {};
}

// Gives SQLITE_DONE on success, which write() needs to go on, or the first failing code.
// SQLITE_STATIC makes no copy, so key and value must outlive run(), which clears the bindings
// before it returns.
int StoreDatabase::upsert(const std::string& key, const StoredValue& value) {
    sqlite3_stmt* stmt = upsert_.get();
    int rc = sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 2, static_cast<int>(value.type));
    if (rc == SQLITE_OK) {
        switch (value.type) {
            case StoredType::Int:
                rc = sqlite3_bind_int(stmt, 3, value.i);
                break;
            case StoredType::Float:
                // A double holds each finite float exactly, so it comes back unchanged; a NaN
                // becomes NULL, which decodeValue() turns back into a NaN.
                rc = sqlite3_bind_double(stmt, 3, value.f);
                break;
            case StoredType::Text:
                rc = sqlite3_bind_text64(stmt, 3, value.s.data(), value.s.size(), SQLITE_STATIC, SQLITE_UTF8);
                break;
        }
    }
    if (rc != SQLITE_OK) {
        // run() is not reached on this path, so the pointers to the caller's texts are dropped
        // here.
        sqlite3_clear_bindings(stmt);
        return rc;
    }
    return upsert_.run();
}

// Writes the batch as one transaction, so either all of it is committed or none. rc stays
// SQLITE_DONE while things go well, and each step runs only on that; a failure skips the rest and
// leads to the error part.
SqliteError StoreDatabase::write(const StoreBatch& batch) {
    int rc = begin_.run();
    if (rc == SQLITE_DONE && batch.replacesAll) rc = deleteAll_.run();
    for (auto it = batch.values.begin(); rc == SQLITE_DONE && it != batch.values.end(); ++it)
        rc = upsert(it->first, it->second);
    if (rc == SQLITE_DONE) rc = commit_.run();
    if (rc == SQLITE_DONE) return {};
    // Read before the rollback, which would overwrite the connection's last message.
    SqliteError error = db_.lastError(rc);
    // Autocommit is on when no transaction is open: BEGIN failed, or SQLite has rolled back by
    // itself, as it may on a full disk. A ROLLBACK would then be an error of its own.
    if (!sqlite3_get_autocommit(db_.get())) rollback_.run();
    return error;
}

// The null counters decline the page counts. In passive mode SQLITE_OK can come back with pages
// still left in the log.
SqliteError StoreDatabase::checkpoint(int mode) {
    const int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, mode, nullptr, nullptr);
    return rc == SQLITE_OK ? SqliteError{} : db_.lastError(rc);
}

// Tells whether the open file was renamed or deleted under the connection, so that commits no
// longer reach the file at its path. A query that fails counts as not moved.
bool StoreDatabase::fileHasMoved() const {
    int moved = 0;
    return sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

}  // namespace engine
