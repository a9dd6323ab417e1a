#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace daruvel {

struct DesktopNotification {
    std::string summary;  // "SP95-E10 à 1,739 €"
    std::string body;  // plain text, lines apart by "\n"; escaped here for the service
    std::int64_t stationId = 0;  // the station its action opens
};

// How many of the notifications the service accepted, in their order (sending stops at the
// first refused), and why the others were not sent, in French.
struct NotificationDelivery {
    std::size_t accepted = 0;
    std::optional<std::string> problem;
};

// Shows notifications through the freedesktop notification service on the session bus. Each
// one's default action, "Voir la station", runs `daruvel --open detail:ID`. `sent` hears how
// the sending went, once, before the wait: the service tells only the process that sent a
// notification when it is acted on, so this then waits until each one is closed or acted on,
// at most `patience`. Needs no Qt from its caller.
void notifyDesktop(std::span<const DesktopNotification> notifications,
                   std::chrono::milliseconds patience,
                   const std::function<void(const NotificationDelivery&)>& sent);

}  // namespace daruvel
