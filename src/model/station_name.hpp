#pragma once

#include "model/station.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace daruvel {

// Shown wherever OpenStreetMap's names appear: the licence asks for it.
inline constexpr std::string_view openStreetMapAttribution =
    "© les contributeurs d'OpenStreetMap, ODbL";

// What OpenStreetMap calls one feed station: its brand as OSM writes it, and its name (the
// brand when OSM has no name). Never both empty.
struct StationName {
    std::int64_t stationId = 0;
    std::optional<std::string> brand;
    std::string name;

    friend bool operator==(const StationName&, const StationName&) = default;
};

// The names the stations carry.
std::vector<StationName> namesOf(std::span<const Station> stations);

// Gives each station the brand and name of its entry, if it has one; the others keep theirs.
void applyNames(std::span<Station> stations, std::span<const StationName> names);

}  // namespace daruvel
