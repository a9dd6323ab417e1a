#pragma once

#include "alerts/alert.hpp"
#include "model/station.hpp"

#include <filesystem>
#include <span>
#include <vector>

namespace daruvel {

// The stations these alerts watch, as the local database of `directory` last stored them,
// with their OpenStreetMap names: what a title tells of a station beyond its number. Those it
// never stored are left out; a database that cannot be read gives none, since a title reads
// well with the number alone.
std::vector<Station> watchedStations(std::span<const Alert> alerts,
                                     const std::filesystem::path& directory);

}  // namespace daruvel
