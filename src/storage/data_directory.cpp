/*
 * Picks the folder of the local database by giving userFolder the explicit folder, the environment
 * and a default path; the demo overload builds on that result.
 */
#include "storage/data_directory.hpp"

namespace daruvel {

DataEnvironment DataEnvironment::fromProcess()
{
    return {FolderEnvironment::fromProcess("DARUVEL_DATA_DIR", "XDG_DATA_HOME")};
}

std::optional<std::filesystem::path> dataDirectory(
    const std::optional<std::filesystem::path>& explicitDirectory,
    const DataEnvironment& environment)
{
    return userFolder(explicitDirectory, environment, ".local/share");
}

std::optional<std::filesystem::path> dataDirectory(
    const std::optional<std::filesystem::path>& explicitDirectory,
    const DataEnvironment& environment, bool demo)
{
    auto directory = dataDirectory(explicitDirectory, environment);
    // An absent folder stays absent; /data becomes /data/demo.
    if (directory && demo) *directory /= "demo";
    return directory;
}

}  // namespace daruvel
