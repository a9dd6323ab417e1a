#include "storage/database_file.hpp"

#include "model/internet_date_time.hpp"
#include "settings/atomic_file.hpp"
#include "settings/file_error_text.hpp"
#include "settings/file_lock.hpp"
#include "storage/schema.hpp"
#include "storage/station_database.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace daruvel {
namespace {

// WAL: readers never wait for the writer, and a killed writer loses only its open
// transaction. Set before the schema is made, so that processes opening a new file at once
// wait for its write lock rather than fail on the rollback journal's locks. The switch itself
// needs the file alone: SQLite answers "busy" at once, without its busy handler, while other
// processes open the new file, so it is tried again for as long as a lock is waited for.
void useWriteAheadLog(SqliteConnection& connection)
{
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + SqliteConnection::busyTimeout;
    for (;;) {
        try {
            connection.execute("PRAGMA journal_mode = WAL");
            return;
        } catch (const SqliteError& error) {
            if (error.code() != SQLITE_BUSY || std::chrono::steady_clock::now() >= giveUp) throw;
        }
        std::this_thread::sleep_for(10ms);
    }
}

SqliteConnection openMigrated(const std::filesystem::path& file)
{
    SqliteConnection connection(file);
    useWriteAheadLog(connection);
    // NORMAL sync is durable against a killed process, which is what can happen.
    connection.execute("PRAGMA synchronous = NORMAL");
    migrateSchema(connection);
    return connection;
}

// The settings file's naming: daruvel.sqlite.corrupt-20261216T151200Z, journals alongside.
SetAsideDatabase moveAside(const std::filesystem::path& file)
{
    std::string stamp = formatInternetDateTime(std::chrono::system_clock::now());
    std::erase_if(stamp, [](char c) { return c == '-' || c == ':'; });
    auto aside = file;
    aside += ".corrupt-" + stamp;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::rename(file.string() + suffix, aside.string() + suffix, ignored);
    }
    return {file, aside};
}

}  // namespace

OpenedDatabase openDatabaseFile(const std::filesystem::path& file)
{
    const auto openReadable = [&file]() -> std::optional<SqliteConnection> {
        try {
            return openMigrated(file);
        } catch (const SqliteError& error) {
            if (error.code() != SQLITE_NOTADB && error.code() != SQLITE_CORRUPT) throw;
            return std::nullopt;
        }
    };
    if (auto connection = openReadable()) return {file, std::move(*connection), std::nullopt};
    // Another process may have found it damaged too: under the lock the file is tried again,
    // so that only one moves it aside and none moves the other's new file.
    auto lock = ExclusiveFileLock::acquire(file.string() + ".lock");
    if (auto connection = openReadable()) return {file, std::move(*connection), std::nullopt};
    SetAsideDatabase setAside = moveAside(file);
    return {file, openMigrated(file), std::move(setAside)};
}

OpenedDatabase openDatabaseIn(const std::filesystem::path& directory)
{
    return openDatabaseFile(databaseFileIn(directory));
}

std::filesystem::path databaseFileIn(const std::filesystem::path& directory)
{
    if (const auto error = makePrivateDirectories(directory)) {
        throw SqliteError(SQLITE_CANTOPEN,
                          "dossier " + directory.string() + " impossible à créer : " +
                              fileErrorText(error));
    }
    return directory / StationDatabase::fileName;
}

std::string setAsideText(const SetAsideDatabase& setAside)
{
    return "La base locale " + setAside.file.string() +
           " était endommagée : elle est mise de côté sous " + setAside.aside.string() +
           ". Les alertes et l'historique des prix repartent de zéro.";
}

}  // namespace daruvel
