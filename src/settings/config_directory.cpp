/*
 * Finds the settings folder by handing the work to FolderEnvironment and userFolder, adding only
 * the variable names and folder name for settings.
 */
#include "settings/config_directory.hpp"

namespace daruvel {

ConfigEnvironment ConfigEnvironment::fromProcess()
{
    return {FolderEnvironment::fromProcess("DARUVEL_CONFIG_DIR", "XDG_CONFIG_HOME")};
}

std::optional<std::filesystem::path> configDirectory(
    const std::optional<std::filesystem::path>& explicitDirectory,
    const ConfigEnvironment& environment)
{
    return userFolder(explicitDirectory, environment, ".config");
}

}  // namespace daruvel
