/*
 * Runs systemctl as a child process to switch the timer unit on or off, or to ask whether it is
 * enabled. Both public functions go through one helper, which blocks until the child ends and
 * yields its exit status, or nothing when there is none. Each caller then reads that outcome its
 * own way: one builds a message for the user, the other a three-state answer.
 */
#include "alerts/alert_timer.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
    arguments.emplace_back(alertTimerUnit);
    std::vector<char*> argv;
    // argv points into the strings themselves, so the arguments must not be changed or moved
    // between this loop and the spawn.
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
    // A child ended by a signal has no exit status, so it counts as absent too.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

}  // namespace

std::optional<std::string> switchAlertTimer(bool on)
{
    const auto status = systemctl({on ? "enable" : "disable", "--now"}, Errors::Shown);
    if (!status) return std::string("systemctl introuvable : les alertes passent par le minuteur "
                                    "systemd de l'utilisateur");
    if (*status != 0)
        return "systemctl n'a pas pu " + std::string(on ? "activer" : "désactiver") + " " +
               std::string(alertTimerUnit) + " (code " + std::to_string(*status) + ")";
    return std::nullopt;
}

std::optional<bool> alertTimerEnabled()
{
    const auto status = systemctl({"is-enabled"}, Errors::Silenced);
    if (!status) return std::nullopt;
    // Any status but zero reads as "not enabled"; only a missing status leaves the answer open.
    return *status == 0;
}

}  // namespace daruvel
