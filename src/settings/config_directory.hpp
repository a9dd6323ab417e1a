#pragma once

#include "settings/user_folder.hpp"

namespace daruvel {

// The process environment that decides where the user's settings live.
struct ConfigEnvironment : FolderEnvironment {
    static ConfigEnvironment fromProcess();
};

// The folder of defaults.json: the explicit folder (--config-dir), else
// DARUVEL_CONFIG_DIR, else the XDG config home's "daruvel" folder. Absent only
// when no home folder is known either.
std::optional<std::filesystem::path> configDirectory(
    const std::optional<std::filesystem::path>& explicitDirectory,
    const ConfigEnvironment& environment);

}  // namespace daruvel
