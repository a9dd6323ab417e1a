#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace daruvel {

// The process environment that decides where one of our folders lives.
struct FolderEnvironment {
    std::optional<std::string> daruvelFolder;  // DARUVEL_CONFIG_DIR, DARUVEL_DATA_DIR
    std::optional<std::string> xdgHome;        // XDG_CONFIG_HOME, XDG_DATA_HOME
    std::optional<std::string> home;           // HOME, else the password database

    // Unset and empty variables mean the same, as the XDG base directory rules say.
    static FolderEnvironment fromProcess(const char* daruvelVariable, const char* xdgVariable);

    friend bool operator==(const FolderEnvironment&, const FolderEnvironment&) = default;
};

// The explicit folder (a command-line option), else our variable's, else the XDG home's
// "daruvel" folder, else `xdgDefault` (relative to the home folder) with "daruvel". Absent only
// when no home folder is known either.
std::optional<std::filesystem::path> userFolder(
    const std::optional<std::filesystem::path>& explicitFolder,
    const FolderEnvironment& environment, const std::filesystem::path& xdgDefault);

}  // namespace daruvel
