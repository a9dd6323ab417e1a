#pragma once

#include "settings/user_folder.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace daruvel {

// The systemd user timer that runs `daruvel-cli watch --once --notify`, shipped off; alerts
// are on while it is enabled.
inline constexpr std::string_view alertTimerUnit = "daruvel-alerts.timer";

// The folders the timer's checks read: the switch carries those of the program that turns it
// on into the timer's service, as a drop-in setting DARUVEL_DATA_DIR and DARUVEL_CONFIG_DIR.
struct AlertTimerFolders {
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> config;
};

// What switching the timer really did.
struct AlertTimerOutcome {
    std::optional<bool> enabled;         // whether it is enabled now; absent when unknown
    std::optional<std::string> problem;  // what was not done, in French

    friend bool operator==(const AlertTimerOutcome&, const AlertTimerOutcome&) = default;
};

// `systemctl --user enable --now` (or `disable --now`) of the timer, after writing the folders'
// drop-in when turning it on. When systemctl fails, asks whether the timer ended enabled all
// the same (the link made, the user manager unreachable) and says so.
AlertTimerOutcome switchAlertTimer(bool on, const AlertTimerFolders& folders);

// Whether the timer is enabled; absent when systemctl cannot tell.
std::optional<bool> alertTimerEnabled();

// The drop-in that carries the folders: under $XDG_CONFIG_HOME (else ~/.config)
// systemd/user/daruvel-alerts.service.d/. Absent when no home folder is known.
std::optional<std::filesystem::path> alertFoldersDropIn(const FolderEnvironment& environment);

// The drop-in's text: one Environment= line a folder, quoted and escaped for systemd.
std::string alertFoldersDropInText(const AlertTimerFolders& folders);

}  // namespace daruvel
