#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace daruvel {

// The process environment that decides where the local database lives.
struct DataEnvironment {
    std::optional<std::string> daruvelDataDir;  // DARUVEL_DATA_DIR
    std::optional<std::string> xdgDataHome;     // XDG_DATA_HOME
    std::optional<std::string> home;            // HOME, else the password database

    static DataEnvironment fromProcess();

    friend bool operator==(const DataEnvironment&, const DataEnvironment&) = default;
};

// The folder of the database: the explicit folder (--data-dir), else DARUVEL_DATA_DIR, else
// the XDG data home's "daruvel" folder. Absent only when no home folder is known either.
std::optional<std::filesystem::path> dataDirectory(
    const std::optional<std::filesystem::path>& explicitDirectory,
    const DataEnvironment& environment);

}  // namespace daruvel
