#pragma once

#include "emulator/query_parameters.hpp"
#include "places/gazetteer.hpp"

#include <optional>
#include <string>

namespace daruvel {

// The routing service's answer, made up offline: the Géoplateforme's JSON for the line from
// "start" to "end" (each LON,LAT) through the largest towns near the straight line every
// 60 km or so, as main roads run from town to town, with a point every 2 km and a
// motorway-like duration. Absent when an end is missing or unreadable.
std::optional<std::string> standInRoute(const QueryParameters& parameters,
                                        const Gazetteer& gazetteer = Gazetteer::bundled());

}  // namespace daruvel
