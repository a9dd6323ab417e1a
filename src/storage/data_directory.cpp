#include "storage/data_directory.hpp"

#include "settings/config_directory.hpp"

#include <cstdlib>

namespace daruvel {
namespace {

// Unset and empty variables mean the same, as the XDG base directory rules say.
std::optional<std::string> variable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

}  // namespace

DataEnvironment DataEnvironment::fromProcess()
{
    // The home folder is found as for the settings, password database included.
    return {variable("DARUVEL_DATA_DIR"), variable("XDG_DATA_HOME"),
            ConfigEnvironment::fromProcess().home};
}

std::optional<std::filesystem::path> dataDirectory(
    const std::optional<std::filesystem::path>& explicitDirectory,
    const DataEnvironment& environment)
{
    if (explicitDirectory && !explicitDirectory->empty()) return explicitDirectory;
    if (environment.daruvelDataDir) return std::filesystem::path(*environment.daruvelDataDir);
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (environment.xdgDataHome && std::filesystem::path(*environment.xdgDataHome).is_absolute()) {
        return std::filesystem::path(*environment.xdgDataHome) / "daruvel";
    }
    if (environment.home) {
        return std::filesystem::path(*environment.home) / ".local" / "share" / "daruvel";
    }
    return std::nullopt;
}

}  // namespace daruvel
