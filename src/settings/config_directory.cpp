#include "settings/config_directory.hpp"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace daruvel {
namespace {

// Unset and empty variables mean the same, as the XDG base directory rules say.
std::optional<std::string> variable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

std::optional<std::string> passwordDatabaseHome()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr || *found->pw_dir == '\0') {
        return std::nullopt;
    }
    return std::string(found->pw_dir);
}

}  // namespace

ConfigEnvironment ConfigEnvironment::fromProcess()
{
    auto home = variable("HOME");
    if (!home) home = passwordDatabaseHome();
    return {variable("DARUVEL_CONFIG_DIR"), variable("XDG_CONFIG_HOME"), std::move(home)};
}

std::optional<std::filesystem::path> configDirectory(
    const std::optional<std::filesystem::path>& explicitDirectory,
    const ConfigEnvironment& environment)
{
    if (explicitDirectory && !explicitDirectory->empty()) return explicitDirectory;
    if (environment.daruvelConfigDir && !environment.daruvelConfigDir->empty()) {
        return std::filesystem::path(*environment.daruvelConfigDir);
    }
    // A relative XDG_CONFIG_HOME is invalid and must be ignored.
    if (environment.xdgConfigHome &&
        std::filesystem::path(*environment.xdgConfigHome).is_absolute()) {
        return std::filesystem::path(*environment.xdgConfigHome) / "daruvel";
    }
    if (environment.home && !environment.home->empty()) {
        return std::filesystem::path(*environment.home) / ".config" / "daruvel";
    }
    return std::nullopt;
}

}  // namespace daruvel
