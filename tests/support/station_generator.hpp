#pragma once

#include "model/station.hpp"
#include "model/coordinate.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace daruvel::testing {

// A reproducible set of stations around `center`, up to 13 km away, with what makes
// filtering and ranking hard: equal prices and dates, shared positions, missing prices
// and dates, future and borderline dates, shortages, 24/24 pumps, motorways, services,
// and schedules open, closed, unknown or absent at any hour of the week.
std::vector<Station> generateStations(std::uint64_t seed, std::size_t count, Coordinate center,
                                      Timestamp now);

// The services generateStations draws from.
inline constexpr const char* generatedServices[] = {
    "Boutique alimentaire", "Lavage automatique", "Toilettes publiques", "Wifi", "Laverie",
    "Station de gonflage"};

}  // namespace daruvel::testing
