#include "storage/database_file.hpp"

#include "model/internet_date_time.hpp"
#include "storage/schema.hpp"
#include "storage/station_database.hpp"

#include <sqlite3.h>

#include <algorithm>

namespace daruvel {
namespace {

SqliteConnection openMigrated(const std::filesystem::path& file)
{
    SqliteConnection connection(file);
    migrateSchema(connection);
    // WAL: readers never wait for the writer, and a killed writer loses only its open
    // transaction. NORMAL sync is durable against a killed process, which is what can happen.
    connection.execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    return connection;
}

// The settings file's naming: daruvel.sqlite.corrupt-20261216T151200Z, journals alongside.
void moveAside(const std::filesystem::path& file)
{
    std::string stamp = formatInternetDateTime(std::chrono::system_clock::now());
    std::erase_if(stamp, [](char c) { return c == '-' || c == ':'; });
    for (const char* suffix : {"", "-wal", "-shm"}) {
        auto from = file;
        from += suffix;
        auto aside = file;
        aside += ".corrupt-" + stamp + suffix;
        std::error_code ignored;
        std::filesystem::rename(from, aside, ignored);
    }
}

}  // namespace

SqliteConnection openDatabaseFile(const std::filesystem::path& file)
{
    try {
        return openMigrated(file);
    } catch (const SqliteError& error) {
        if (error.code() != SQLITE_NOTADB && error.code() != SQLITE_CORRUPT) throw;
    }
    moveAside(file);
    return openMigrated(file);
}

std::filesystem::path databaseFileIn(const std::filesystem::path& directory)
{
    std::filesystem::create_directories(directory);
    std::filesystem::permissions(directory, std::filesystem::perms::owner_all);
    return directory / StationDatabase::fileName;
}

}  // namespace daruvel
