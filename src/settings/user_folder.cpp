/*
 * Decides where a folder of the application lives. fromProcess gathers the candidates from the
 * environment and the password database; userFolder then picks the first usable one from that
 * snapshot alone, without looking at the disk.
 */
#include "settings/user_folder.hpp"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace daruvel {
namespace {

std::optional<std::string> variable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

std::optional<std::string> passwordDatabaseHome()
{
    // sysconf returns -1 when there is no fixed limit; 16384 bytes are used then.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 even when the user has no entry, so found is checked too, before it is
    // followed.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr || *found->pw_dir == '\0') {
        return std::nullopt;
    }
    return std::string(found->pw_dir);
}

}  // namespace

FolderEnvironment FolderEnvironment::fromProcess(const char* daruvelVariable,
                                                 const char* xdgVariable)
{
    auto home = variable("HOME");
    if (!home) home = passwordDatabaseHome();
    return {variable(daruvelVariable), variable(xdgVariable), std::move(home)};
}

std::optional<std::filesystem::path> userFolder(
    const std::optional<std::filesystem::path>& explicitFolder,
    const FolderEnvironment& environment, const std::filesystem::path& xdgDefault)
{
    if (explicitFolder && !explicitFolder->empty()) return explicitFolder;
    // Like the explicit folder, this one is taken as it is, with no "daruvel" added below.
    if (environment.daruvelFolder && !environment.daruvelFolder->empty()) {
        return std::filesystem::path(*environment.daruvelFolder);
    }
    // A relative XDG home is invalid and must be ignored.
    if (environment.xdgHome && std::filesystem::path(*environment.xdgHome).is_absolute()) {
        return std::filesystem::path(*environment.xdgHome) / "daruvel";
    }
    if (environment.home && !environment.home->empty()) {
        // With home /home/u and xdgDefault .config this gives /home/u/.config/daruvel; an absolute
        // xdgDefault would replace the home part.
        return std::filesystem::path(*environment.home) / xdgDefault / "daruvel";
    }
    return std::nullopt;
}

}  // namespace daruvel
