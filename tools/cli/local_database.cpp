#include "cli/local_database.hpp"

#include "cli/command_support.hpp"

namespace daruvel::cli {

std::optional<std::filesystem::path> localDataDirectory(const std::optional<std::string>& dataDir)
{
    std::optional<std::filesystem::path> explicitDirectory;
    if (dataDir) explicitDirectory = *dataDir;
    auto directory = dataDirectory(explicitDirectory, DataEnvironment::fromProcess());
    if (!directory) usageError("dossier de données inconnu : --data-dir, DARUVEL_DATA_DIR ou HOME");
    return directory;
}

}  // namespace daruvel::cli
