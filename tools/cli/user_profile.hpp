#pragma once

#include "model/expected.hpp"
#include "settings/defaults_store.hpp"
#include "settings/user_settings.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace daruvel::cli {

// The app's own saved settings, opened from --config-dir, DARUVEL_CONFIG_DIR or the XDG
// folder, so that the CLI and the app share one fuel, one vehicle and one set of favourites.
class UserProfile {
public:
    static Expected<std::unique_ptr<UserProfile>, std::string> open(
        const std::optional<std::filesystem::path>& configDirectory);

    UserSettings& settings() { return settings_; }
    const std::filesystem::path& filePath() const { return store_.filePath(); }

private:
    explicit UserProfile(const std::filesystem::path& directory) : store_(directory) {}

    DefaultsStore store_;
    UserSettings settings_{store_};
};

}  // namespace daruvel::cli
