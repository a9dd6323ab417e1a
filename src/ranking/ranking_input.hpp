#pragma once

#include "model/station.hpp"
#include "model/timestamp.hpp"
#include "model/coordinate.hpp"
#include "ranking/station_filters.hpp"

#include <optional>
#include <span>

namespace daruvel {

// Everything the selection reads, borrowed from its owner for the length of one call.
struct RankingInput {
    std::span<const Station> stations;  // feed order
    StationFilters filters;
    Coordinate searchCenter;                      // the radius is measured from here
    std::optional<Coordinate> referenceLocation;  // the user, when known
    double tankLiters = 0;
    double consumption = 0;  // litres per 100 km
    Timestamp now;
};

// Where distances and costs are measured from: the user when known, else the search centre.
Coordinate distanceOrigin(const RankingInput& input);

double distanceKm(const RankingInput& input, const Station& station);

// A full tank of the chosen fuel plus the fuel burnt driving there and back, in euros;
// absent when the station has no price for that fuel.
std::optional<double> realCost(const RankingInput& input, const Station& station);

// The same cost from its parts, so that sorts which already know the distance agree
// with realCost to the last bit.
double realCost(double pricePerLitre, double distanceKm, double tankLiters, double consumption);

}  // namespace daruvel
