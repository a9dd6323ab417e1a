#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace daruvel {

// A failed SQLite call, with SQLite's primary result code (SQLITE_CORRUPT, SQLITE_FULL, …)
// and what went wrong in French ("disque plein").
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message);
    int code() const { return code_; }

private:
    int code_;
};

class SqliteConnection;

// A prepared statement. Values only ever reach SQL through bind(): the statement's text is
// the program's own.
class SqliteStatement {
public:
    SqliteStatement(SqliteConnection& connection, std::string_view sql);
    SqliteStatement(SqliteStatement&&) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    // Parameters count from 1, as in SQL's ?1.
    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bind(int index, double value);
    SqliteStatement& bind(int index, std::string_view text);
    SqliteStatement& bindNull(int index);
    template <class T>
    SqliteStatement& bind(int index, const std::optional<T>& value)
    {
        return value ? bind(index, *value) : bindNull(index);
    }

    // true while a row is there to read; false once the statement is done. A statement that
    // writes outside a transaction commits only on that last step, which reports its failure:
    // writes go through run().
    bool step();
    // Runs a statement to its end, then makes it ready for the next bindings.
    void run();
    // Ready to step again, bindings cleared.
    void reset();

    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    // Always UTF-8: invalid sequences read back as U+FFFD.
    std::string text(int column) const;
    // The bytes as stored, valid until the next step or reset: for comparing, not keeping.
    std::string_view storedText(int column) const;

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

// One open database file, used from one thread at a time.
class SqliteConnection {
public:
    // How long a statement waits for another process's lock (the app and the CLI may each
    // hold the write lock for one load) before it fails as busy.
    static constexpr std::chrono::milliseconds busyTimeout{5000};

    // Creates the file when missing. Throws SqliteError.
    explicit SqliteConnection(const std::filesystem::path& file);
    SqliteConnection(SqliteConnection&&) noexcept;
    SqliteConnection& operator=(SqliteConnection&&) noexcept;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection();

    // Runs the program's own SQL, statements separated by semicolons, no parameters.
    void execute(std::string_view sql);
    SqliteStatement prepare(std::string_view sql) { return SqliteStatement(*this, sql); }
    // Rows changed by the last INSERT, UPDATE or DELETE run; the rowid of the last INSERT.
    std::int64_t changes() const;
    std::int64_t lastInsertId() const;

    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// BEGIN IMMEDIATE on construction; rolled back on destruction unless committed, so an
// exception leaves the database as it was.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteConnection& connection);
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;
    ~SqliteTransaction();

    void commit();

private:
    SqliteConnection& connection_;
    bool open_ = true;
};

}  // namespace daruvel
