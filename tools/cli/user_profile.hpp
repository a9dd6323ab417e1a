#pragma once

#include "model/expected.hpp"
#include "settings/defaults_store.hpp"
#include "settings/user_settings.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace daruvel::cli {

// The app's own saved settings, opened from --config-dir, DARUVEL_CONFIG_DIR or the XDG
// folder, so that the CLI and the app share one fuel, one vehicle and one set of favourites.
class UserProfile {
public:
    static Expected<std::unique_ptr<UserProfile>, std::string> open(
        const std::optional<std::filesystem::path>& configDirectory);

    UserSettings& settings() { return settings_; }
    const std::filesystem::path& filePath() const { return store_.filePath(); }
    // When the settings file was damaged and could not be set aside.
    const std::optional<std::string>& damageNotice() const { return store_.damageNotice(); }

    // Prints why a change could not be saved, naming the folder; returns the failure status.
    int saveFailed(std::error_code error) const;

private:
    explicit UserProfile(const std::filesystem::path& directory) : store_(directory) {}

    DefaultsStore store_;
    UserSettings settings_{store_};
};

}  // namespace daruvel::cli
