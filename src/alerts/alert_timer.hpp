#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace daruvel {

// The systemd user timer that runs `daruvel-cli watch --once --notify`, shipped off; alerts
// are on while it is enabled.
inline constexpr std::string_view alertTimerUnit = "daruvel-alerts.timer";

// `systemctl --user enable --now` (or `disable --now`) of the timer. Absent when it worked,
// else why not, in French.
std::optional<std::string> switchAlertTimer(bool on);

// Whether the timer is enabled; absent when systemctl cannot tell.
std::optional<bool> alertTimerEnabled();

}  // namespace daruvel
