#pragma once

#include "alerts/alert.hpp"
#include "alerts/alert_feed.hpp"
#include "feed/feed_error.hpp"
#include "model/expected.hpp"
#include "model/station.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace daruvel {

// The queries that answer every alert at once: one id query for all station and restock
// alerts, one radius query per area alert.
struct AlertCheckPlan {
    std::vector<std::int64_t> stationIds;  // ascending, each once
    std::vector<const Alert*> areaAlerts;
};
AlertCheckPlan planCheck(std::span<const Alert> alerts);

struct FiredAlert {
    Alert alert;  // with its new state; the firing is its lastFiring
    Station station;

    friend bool operator==(const FiredAlert&, const FiredAlert&) = default;
};

// What fired, for a line or a notification's summary: "SP95-E10 à 1,739 €", or for a restock
// "SP98 de retour à 1,899 €".
std::string firingHeadline(const FiredAlert& fired);

struct AlertCheckResult {
    std::vector<Alert> alerts;  // every alert with its new state, in the given order
    std::vector<FiredAlert> fired;
};

// One check of every alert at `now`. A query that fails fails the whole check, which then
// changes no state and fires nothing.
Expected<AlertCheckResult, FeedError> checkAlerts(std::span<const Alert> alerts, AlertFeed& feed,
                                                  Timestamp now);

}  // namespace daruvel
