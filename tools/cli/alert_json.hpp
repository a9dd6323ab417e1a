#pragma once

#include "alerts/alert_check.hpp"

#include <nlohmann/json.hpp>

#include <span>

namespace daruvel::cli {

// {"number", "kind", "title", "fuel", "stationId" | "center", "radiusKm", "place", "below",
//  "maxAgeDays", "state": {"holds", "checkedAt", "lastFiring": {"at", "stationId", "price"}}}
nlohmann::ordered_json alertJson(const Alert& alert, std::span<const Station> known = {});

// {"checkedAt", "fired": [{"alert": …, "headline", "station": {"id", "address", "cityLine"}}]}
nlohmann::ordered_json checkJson(Timestamp checkedAt, std::span<const FiredAlert> fired);

}  // namespace daruvel::cli
