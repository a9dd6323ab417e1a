#pragma once

#include "model/coordinate.hpp"

#include <optional>
#include <span>

namespace daruvel {

// A region of the map: its centre and its height and width in degrees.
struct MapRegion {
    Coordinate center;
    double latitudeDelta = 0;
    double longitudeDelta = 0;

    friend bool operator==(const MapRegion&, const MapRegion&) = default;
};

// The region the camera shows around a search: its diameter plus 10 %, at 111 km per degree,
// in both directions.
MapRegion cameraRegion(Coordinate center, double radiusKm);

// The region that holds every point of a line (at least one), with a tenth of its size as a
// margin on each side.
MapRegion lineRegion(std::span<const Coordinate> line);

// The radius of a search of the visible region: half its height in km, a whole number from 2
// to 50.
double searchHereRadiusKm(const MapRegion& region);

// Offered once the camera rests far enough from the search centre (beyond 40 % of the
// radius) and no load runs.
bool showsSearchHereButton(const std::optional<MapRegion>& visibleRegion, bool isLoading,
                           Coordinate searchCenter, double radiusKm);

}  // namespace daruvel
