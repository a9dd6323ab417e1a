#pragma once

#include "storage/sqlite_connection.hpp"

#include <filesystem>

namespace daruvel {

// Opens the database file at the current schema, creating it when missing. A file that is
// not a readable database is moved aside to <file>.corrupt-<UTC time> (with its journal) and
// a new one is made. Throws SqliteError.
SqliteConnection openDatabaseFile(const std::filesystem::path& file);

// <directory>/daruvel.sqlite, the folder created (0700) when missing.
std::filesystem::path databaseFileIn(const std::filesystem::path& directory);

}  // namespace daruvel
