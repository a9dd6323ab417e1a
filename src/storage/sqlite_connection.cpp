/*
 * Wraps SQLite's C handles in objects that release them on destruction, and turns its result codes
 * into exceptions. Preparing, binding and executing go through check(), which throws by way of
 * fail() with a text from failureText(); step() sorts its own codes, as two of them are not
 * errors. Statements and transactions borrow the connection's handle, so the connection is opened
 * first. A statement is bound, stepped, then reset before its next values.
 */
#include "storage/sqlite_connection.hpp"

#include "model/outside_text.hpp"
#include "settings/file_error_text.hpp"

#include <sqlite3.h>

#include <system_error>
#include <utility>

namespace daruvel {
namespace {

// What went wrong in a few French words, for a message that reaches the user.
std::string failureText(sqlite3* db, int code)
{
    const int systemError = db != nullptr ? sqlite3_system_errno(db) : 0;
    // Codes arrive extended, with the detail above the low byte: SQLITE_IOERR_READ is 266, and 266
    // & 0xff gives 10, SQLITE_IOERR.
    switch (code & 0xff) {
        case SQLITE_FULL:
            return "disque plein";
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
            if (systemError != 0)
                return fileErrorText(std::error_code(systemError, std::generic_category()));
            return (code & 0xff) == SQLITE_IOERR ? "erreur d'entrée-sortie"
                                                 : "fichier impossible à ouvrir";
        case SQLITE_READONLY:
            return "base en lecture seule";
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return "accès refusé";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "base occupée par un autre programme (un import ?), réessayez dans un instant";
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return "base endommagée";
        case SQLITE_NOMEM:
            return "mémoire insuffisante";
        case SQLITE_TOOBIG:
            return "donnée trop grosse";
        default:
            // A fault of the program's own SQL: SQLite's words help whoever reports it.
            return "erreur SQLite " + std::to_string(code) + " (" +
                   (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code)) + ")";
    }
}

[[noreturn]] void fail(sqlite3* db, int code)
{
    throw SqliteError(code, failureText(db, code));
}

// Accepts SQLITE_OK alone: the result of sqlite3_step must not come here, as SQLITE_ROW and
// SQLITE_DONE would throw.
void check(sqlite3* db, int code)
{
    if (code != SQLITE_OK) fail(db, code);
}

// SQLite counts every allocation under one global mutex unless told otherwise before its
// first use in the process; the program reads no memory statistics.
void configureSqlite()
{
    // A function's static is initialised once, however many connections open. The result is
    // dropped, since a refusal only leaves the statistics on.
    static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    static_cast<void>(configured);
}

}  // namespace

SqliteError::SqliteError(int code, const std::string& message)
    : std::runtime_error(message), code_(code & 0xff)
{
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, std::string_view sql)
    : db_(connection.handle())
{
    check(db_, sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_,
                                  nullptr));
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr))
{
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept
{
    std::swap(db_, other.db_);
    std::swap(statement_, other.statement_);
    return *this;
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(statement_);
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value)
{
    check(db_, sqlite3_bind_int64(statement_, index, value));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double value)
{
    check(db_, sqlite3_bind_double(statement_, index, value));
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the text before returning, so the view may point to a
// temporary.
SqliteStatement& SqliteStatement::bind(int index, std::string_view text)
{
    check(db_, sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8));
    return *this;
}

SqliteStatement& SqliteStatement::bindNull(int index)
{
    check(db_, sqlite3_bind_null(statement_, index));
    return *this;
}

bool SqliteStatement::step()
{
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // Ends the failed run, so that the statement can be bound again; the code to throw is already
    // kept.
    sqlite3_reset(statement_);
    fail(db_, code);
}

void SqliteStatement::run()
{
    while (step()) {
    }
    reset();
}

void SqliteStatement::reset()
{
    sqlite3_reset(statement_);
    // A reset alone keeps the bindings: without this, a parameter left unbound next time would
    // take the previous row's value instead of NULL.
    sqlite3_clear_bindings(statement_);
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::int64_t SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(statement_, column);
}

std::string SqliteStatement::text(int column) const
{
    // A file written by another program (or damaged) may hold any bytes: what leaves here is
    // UTF-8, so that no output or JSON encoder down the line meets a broken sequence.
    return validUtf8(storedText(column));
}

std::string_view SqliteStatement::storedText(int column) const
{
    // The text is fetched before its size, since fetching may convert the value and change its
    // byte count. NULL gives an empty view, the same as an empty text; isNull() tells them apart.
    const auto* bytes = sqlite3_column_text(statement_, column);
    if (bytes == nullptr) return {};
    return {reinterpret_cast<const char*>(bytes),
            static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file)
{
    configureSqlite();
    const int code = sqlite3_open_v2(file.c_str(), &db_,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE |
                                         SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
                                     nullptr);
    // A failed open can still leave a handle: the message is read from it first, then it is closed
    // here, as the destructor does not run for a constructor that throws.
    if (code != SQLITE_OK) {
        const SqliteError error(code, failureText(db_, code));
        sqlite3_close(db_);
        throw error;
    }
    sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout.count()));
}

// Statements hold the raw handle, so they stay usable after the connection object is moved; a
// transaction refers to the object itself, which must stay in place until it ends.
SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr))
{
}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept
{
    std::swap(db_, other.db_);
    return *this;
}

SqliteConnection::~SqliteConnection()
{
    // Statements are finalized by their owners first; v2 defers the close until they are.
    sqlite3_close_v2(db_);
}

std::int64_t SqliteConnection::changes() const
{
    return sqlite3_changes64(db_);
}

std::int64_t SqliteConnection::lastInsertId() const
{
    return sqlite3_last_insert_rowid(db_);
}

void SqliteConnection::execute(std::string_view sql)
{
    const std::string terminated(sql);
    check(db_, sqlite3_exec(db_, terminated.c_str(), nullptr, nullptr, nullptr));
}

SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : connection_(connection)
{
    // Takes the write lock now, so a wait for another writer comes before any work is done, and
    // what is read next cannot be changed by others before the commit.
    connection_.execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction()
{
    // Calls SQLite directly because execute() could throw from a destructor; the result is
    // ignored, as SQLite may already have rolled back by itself.
    if (open_) sqlite3_exec(connection_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::commit()
{
    connection_.execute("COMMIT");
    // Reached only when COMMIT succeeded: a failed one throws with `open_` still true, and the
    // destructor rolls back.
    open_ = false;
}

}  // namespace daruvel
