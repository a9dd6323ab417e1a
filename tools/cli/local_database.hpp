#pragma once

#include "storage/data_directory.hpp"
#include "storage/sqlite_connection.hpp"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

namespace daruvel::cli {

// The folder of the local database: --data-dir, else DARUVEL_DATA_DIR, else XDG. Absent after
// printing why when none is known.
std::optional<std::filesystem::path> localDataDirectory(const std::optional<std::string>& dataDir);

// The database, or nothing after printing why it cannot be opened.
template <class Database>
std::optional<Database> openLocalDatabase(const std::filesystem::path& directory)
{
    try {
        return Database(directory);
    } catch (const std::exception& error) {
        std::cerr << "Base locale inutilisable (" << directory.string() << ") : " << error.what()
                  << '\n';
        return std::nullopt;
    }
}

}  // namespace daruvel::cli
