#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace daruvel {

struct DesktopNotification {
    std::string summary;  // "SP95-E10 à 1,739 €"
    std::string body;  // plain text, lines apart by "\n"; escaped here for the service
    std::int64_t stationId = 0;  // the station its action opens
};

// Shows notifications through the freedesktop notification service on the session bus. Each
// one's default action, "Voir la station", runs `daruvel --open detail:ID`. The service tells
// only the process that sent a notification when it is acted on, so this waits until each one
// is closed or acted on, at most `patience`. Absent when all were sent, else why not, in
// French. Needs no Qt from its caller.
std::optional<std::string> notifyDesktop(std::span<const DesktopNotification> notifications,
                                         std::chrono::milliseconds patience);

}  // namespace daruvel
