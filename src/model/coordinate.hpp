#pragma once

#include "model/station.hpp"

#include <optional>
#include <string_view>

namespace daruvel {

// A point on the WGS 84 ellipsoid, in degrees.
struct Coordinate {
    double latitude = 0;
    double longitude = 0;

    static Coordinate of(const Station& station) { return {station.latitude, station.longitude}; }

    friend bool operator==(const Coordinate&, const Coordinate&) = default;
};

// "48.8566,2.3522": decimal degrees, latitude first, without spaces, as a point is typed in an
// argument or a search field; absent when not a point on Earth.
std::optional<Coordinate> parseCoordinate(std::string_view text);

// The WGS 84 geodesic distance, in kilometres: the one distance of filters, sorts and costs.
double distanceKm(Coordinate from, Coordinate to);

// Great-circle distance on the mean-radius sphere, in kilometres: several times cheaper
// than distanceKm and within sphericalDistanceRelativeError of it for any two points.
double sphericalDistanceKm(Coordinate from, Coordinate to);

// Mapping each geodetic latitude/longitude to the same one on the sphere stretches every
// small length by a factor between the ellipsoid's smallest radius of curvature (meridian,
// equator) and its largest (pole) over the mean radius: 0.99442 to 1.00449. Shortest
// paths on either surface therefore differ by less than that too.
inline constexpr double sphericalDistanceRelativeError = 0.006;

}  // namespace daruvel
