#pragma once

#include "model/expected.hpp"
#include "names/osm_fuel_station.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace daruvel {

// The fuel stations of an Overpass answer in JSON ("out center tags"): nodes with lat/lon,
// ways and relations with their "center"; elements without a usable position are skipped. A
// body that is not such JSON, or one whose "remark" reports a runtime error (the query was cut
// short, so the list may be partial), fails with a French message.
Expected<std::vector<OsmFuelStation>, std::string> readOverpassAnswer(std::string_view body);

// The feed ids of a ref:FR:prix-carburants value: "35000002;35000003" and "1000004; 1000005"
// name two. Pieces that are not whole positive numbers are left out.
std::vector<std::int64_t> feedIdsOf(std::string_view ref);

}  // namespace daruvel
