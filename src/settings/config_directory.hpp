#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace daruvel {

// The process environment that decides where the user's settings live.
struct ConfigEnvironment {
    std::optional<std::string> daruvelConfigDir;  // DARUVEL_CONFIG_DIR
    std::optional<std::string> xdgConfigHome;     // XDG_CONFIG_HOME
    std::optional<std::string> home;              // HOME, else the password database

    static ConfigEnvironment fromProcess();

    friend bool operator==(const ConfigEnvironment&, const ConfigEnvironment&) = default;
};

// The folder of defaults.json: the explicit folder (--config-dir), else
// DARUVEL_CONFIG_DIR, else the XDG config home's "daruvel" folder. Absent only
// when no home folder is known either.
std::optional<std::filesystem::path> configDirectory(
    const std::optional<std::filesystem::path>& explicitDirectory,
    const ConfigEnvironment& environment);

}  // namespace daruvel
