#pragma once

#include "storage/sqlite_connection.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace daruvel {

// A damaged database file that an opening moved aside.
struct SetAsideDatabase {
    std::filesystem::path file;   // the database's own path, now a new file
    std::filesystem::path aside;  // where the damaged one went

    friend bool operator==(const SetAsideDatabase&, const SetAsideDatabase&) = default;
};

struct OpenedDatabase {
    std::filesystem::path file;
    SqliteConnection connection;
    // Only the opening that moved the file aside has it, so that it is said once.
    std::optional<SetAsideDatabase> setAside;
};

// Opens the database file at the current schema, creating it when missing. A file that is
// not a readable database is moved aside to <file>.corrupt-<UTC time> (with its journal) and
// a new one is made. Throws SqliteError.
OpenedDatabase openDatabaseFile(const std::filesystem::path& file);

// openDatabaseFile(databaseFileIn(directory)).
OpenedDatabase openDatabaseIn(const std::filesystem::path& directory);

// <directory>/daruvel.sqlite. Missing folders are created private (0700); an existing one
// keeps its mode. Throws SqliteError when a folder cannot be made.
std::filesystem::path databaseFileIn(const std::filesystem::path& directory);

// What the user is told of a file moved aside: which, where, and what starts again.
std::string setAsideText(const SetAsideDatabase& setAside);

}  // namespace daruvel
