#include "alerts/alert_timer.hpp"

#include "settings/atomic_file.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

extern char** environ;

namespace daruvel {
namespace {

enum class Errors { Shown, Silenced };

// systemctl's exit status, its output silenced; absent when it could not be started. A
// question's errors are silenced: a tree without the unit installed would print one at every
// start of the app.
std::optional<int> systemctl(std::vector<std::string> arguments, Errors errors)
{
    arguments.insert(arguments.begin(), {"systemctl", "--user", "--quiet"});
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (errors == Errors::Silenced)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "systemctl", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

// A value in double quotes as a unit file reads it: "%" starts a specifier, the backslash an
// escape, and control characters are written as \xHH.
std::string quotedForSystemd(std::string_view value)
{
    std::string quoted = "\"";
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '%') {
            quoted += "%%";
        } else if (c == '\\' || c == '"') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string fileContents(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

// Writes the folders' drop-in; true when its text changed, so that the manager must reread it.
// Absent, after saying why in `problem`, when it cannot be written.
std::optional<bool> writeDropIn(const AlertTimerFolders& folders, std::string& problem)
{
    const auto file =
        alertFoldersDropIn(FolderEnvironment::fromProcess("DARUVEL_CONFIG_DIR", "XDG_CONFIG_HOME"));
    if (!file) {
        problem = "Aucun dossier pour le réglage du minuteur (HOME inconnu)";
        return std::nullopt;
    }
    const std::string text = alertFoldersDropInText(folders);
    if (fileContents(*file) == text) return false;
    if (const auto error = writeFileAtomically(*file, text)) {
        problem = "Écriture de " + file->string() + " impossible : " + error.message();
        return std::nullopt;
    }
    return true;
}

std::string systemctlFailed(bool on, int status)
{
    return "systemctl n'a pas pu " + std::string(on ? "activer" : "désactiver") + " " +
           std::string(alertTimerUnit) + " (code " + std::to_string(status) + ")";
}

}  // namespace

std::optional<std::filesystem::path> alertFoldersDropIn(const FolderEnvironment& environment)
{
    std::filesystem::path config;
    if (environment.xdgHome)
        config = *environment.xdgHome;
    else if (environment.home)
        config = std::filesystem::path(*environment.home) / ".config";
    else
        return std::nullopt;
    return config / "systemd/user/daruvel-alerts.service.d/daruvel-folders.conf";
}

std::string alertFoldersDropInText(const AlertTimerFolders& folders)
{
    std::string text =
        "# Written by daruvel-cli alerts enable (or the app's switch): the folders it used.\n"
        "[Service]\n";
    const auto line = [&](const char* variable,
                          const std::optional<std::filesystem::path>& folder) {
        if (!folder) return;
        // The manager runs the check from another folder.
        const auto absolute = std::filesystem::absolute(*folder).lexically_normal();
        text += "Environment=" + quotedForSystemd(std::string(variable) + "=" + absolute.string()) +
                "\n";
    };
    line("DARUVEL_DATA_DIR", folders.data);
    line("DARUVEL_CONFIG_DIR", folders.config);
    return text;
}

AlertTimerOutcome switchAlertTimer(bool on, const AlertTimerFolders& folders)
{
    if (on) {
        std::string problem;
        const auto changed = writeDropIn(folders, problem);
        if (!changed) return {std::nullopt, problem};
        if (*changed) systemctl({"daemon-reload"}, Errors::Silenced);
    }
    const auto status =
        systemctl({on ? "enable" : "disable", "--now", std::string(alertTimerUnit)}, Errors::Shown);
    if (!status)
        return {std::nullopt,
                "systemctl introuvable : les alertes passent par le minuteur "
                "systemd de l'utilisateur"};
    if (*status == 0) return {on, std::nullopt};
    // The link may be made (or removed) while the user manager, to start or stop the timer
    // now, cannot be reached.
    const auto enabled = alertTimerEnabled();
    if (enabled != on) return {enabled, systemctlFailed(on, *status)};
    if (on)
        return {on,
                "Alertes activées pour les prochaines sessions, mais le minuteur n'a pas "
                "démarré : le gestionnaire systemd de l'utilisateur ne répond pas (code " +
                    std::to_string(*status) + ")"};
    return {on,
            "Alertes désactivées pour les prochaines sessions, mais le minuteur n'a pas pu "
            "être arrêté : le gestionnaire systemd de l'utilisateur ne répond pas (code " +
                std::to_string(*status) + ")"};
}

std::optional<bool> alertTimerEnabled()
{
    const auto status = systemctl({"is-enabled", std::string(alertTimerUnit)}, Errors::Silenced);
    if (!status) return std::nullopt;
    return *status == 0;
}

}  // namespace daruvel
