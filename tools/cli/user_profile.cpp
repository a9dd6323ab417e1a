/*
 * Locates the settings folder and builds the profile on it, and turns a failed save into a message
 * on stderr plus an exit status.
 */
#include "cli/user_profile.hpp"

#include "cli/exit_status.hpp"
#include "settings/config_directory.hpp"
#include "settings/file_error_text.hpp"

#include <iostream>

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
    // The constructor is private, so std::make_unique cannot reach it and the new object is handed
    // straight to its owner.
    return std::unique_ptr<UserProfile>(new UserProfile(*directory));
}

int UserProfile::saveFailed(std::error_code error) const
{
    std::cerr << "daruvel-cli : réglages non enregistrés dans " << store_.directory().string()
              << " (" << fileErrorText(error) << ").\n";
    return exitSaveFailure;
}

}  // namespace daruvel::cli
