#pragma once

#include "model/station.hpp"
#include "model/station_name.hpp"
#include "names/osm_fuel_station.hpp"

#include <span>
#include <vector>

namespace daruvel {

// How far an OSM station without a feed ref may stand from a feed station and still be it.
inline constexpr double nameMatchRadiusKm = 0.1;

// The names OSM gives the feed stations, by station id. A station is joined first by an
// element whose ref:FR:prix-carburants lists its id; one no ref names takes the nearest
// element within nameMatchRadiusKm that has a brand or a name and no ref at all, nearest
// pairs first, so that one element never names two stations. Elements with neither brand nor
// name name nobody.
std::vector<StationName> matchNames(std::span<const Station> stations,
                                    std::span<const OsmFuelStation> elements);

}  // namespace daruvel
