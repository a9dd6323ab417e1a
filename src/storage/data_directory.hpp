#pragma once

#include "settings/user_folder.hpp"

namespace daruvel {

// The process environment that decides where the local database lives.
struct DataEnvironment : FolderEnvironment {
    static DataEnvironment fromProcess();
};

// The folder of the database: the explicit folder (--data-dir), else DARUVEL_DATA_DIR, else
// the XDG data home's "daruvel" folder. Absent only when no home folder is known either.
std::optional<std::filesystem::path> dataDirectory(
    const std::optional<std::filesystem::path>& explicitDirectory,
    const DataEnvironment& environment);

// The same for the demo feed, whose made-up prices never join the real ones: its "demo"
// subfolder.
std::optional<std::filesystem::path> dataDirectory(
    const std::optional<std::filesystem::path>& explicitDirectory,
    const DataEnvironment& environment, bool demo);

}  // namespace daruvel
