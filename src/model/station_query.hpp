#pragma once

#include "model/coordinate.hpp"

namespace daruvel {

// One search of the feed: the stations within radiusKm of the centre.
struct StationQuery {
    Coordinate center;
    double radiusKm = 0;

    // Whether every number is finite: nothing lies within a distance that is not a number, of
    // a place that is not one, so an invalid query finds nothing without asking.
    bool isValid() const;

    friend bool operator==(const StationQuery&, const StationQuery&) = default;
};

}  // namespace daruvel
