#pragma once

#include "model/fuel_type.hpp"
#include "model/station.hpp"
#include "model/timestamp.hpp"

#include <QString>
#include <optional>
#include <span>

namespace daruvel {

// What marks stations shown from the local database: "Prix du 16/12 à 09:40" (Paris time),
// the time of the oldest `fuel` price shown, not of their storage; empty for fresh ones.
QString storedPricesText(std::optional<Timestamp> storedAt,
                         std::span<const Station* const> shown, FuelType fuel);

}  // namespace daruvel
