#pragma once

#include "model/coordinate.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace daruvel {

// One amenity=fuel element of OpenStreetMap: a node's position or a way's or relation's
// centre, the feed ids its ref:FR:prix-carburants names, and the tags that say who it is.
struct OsmFuelStation {
    Coordinate position;
    std::vector<std::int64_t> feedIds;
    std::optional<std::string> brand;
    std::optional<std::string> name;
    std::optional<std::string> operatorName;
    std::optional<std::string> brandWikidata;

    friend bool operator==(const OsmFuelStation&, const OsmFuelStation&) = default;
};

}  // namespace daruvel
