#pragma once

#include "model/timestamp.hpp"

#include <QString>
#include <optional>

namespace daruvel {

// What marks stations shown from the local database: "Prix du 16/12 à 09:40" (Paris time);
// empty for fresh ones.
QString storedPricesText(std::optional<Timestamp> storedAt);

}  // namespace daruvel
