#include "user_profile.hpp"

#include "settings/config_directory.hpp"

namespace daruvel::cli {

Expected<std::unique_ptr<UserProfile>, std::string> UserProfile::open(
    const std::optional<std::filesystem::path>& configDirectory)
{
    const auto directory =
        daruvel::configDirectory(configDirectory, ConfigEnvironment::fromProcess());
    if (!directory) {
        return std::string(
            "Dossier des réglages inconnu : indiquez --config-dir ou "
            "DARUVEL_CONFIG_DIR.");
    }
    return std::unique_ptr<UserProfile>(new UserProfile(*directory));
}

}  // namespace daruvel::cli
