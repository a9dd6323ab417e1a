/*
 * Converts between distances in km and map regions in degrees, for the camera and for searches of
 * the visible area. The functions are pure and share the constants below.
 */
#include "ui/map/map_region.hpp"

#include <algorithm>
#include <cmath>

namespace daruvel {

namespace {

constexpr double kmPerDegree = 111;
constexpr double minimumSearchRadiusKm = 2;
constexpr double maximumSearchRadiusKm = 50;
constexpr double searchHereDistanceShare = 0.4;

}  // namespace

MapRegion cameraRegion(Coordinate center, double radiusKm)
{
    // A radius of 10 km gives 22 / 111, about 0.2 degrees.
    const double delta = radiusKm * 2.2 / kmPerDegree;
    return {center, delta, delta};
}

MapRegion lineRegion(std::span<const Coordinate> line)
{
    // minmax needs at least one point. A single point gives a region of zero size.
    const auto [south, north] = std::ranges::minmax(line, {}, &Coordinate::latitude);
    const auto [west, east] = std::ranges::minmax(line, {}, &Coordinate::longitude);
    const double latitudeDelta = north.latitude - south.latitude;
    const double longitudeDelta = east.longitude - west.longitude;
    return {{(south.latitude + north.latitude) / 2, (west.longitude + east.longitude) / 2},
            latitudeDelta * 1.2,
            longitudeDelta * 1.2};
}

double searchHereRadiusKm(const MapRegion& region)
{
    // A height of 0.5 degrees gives 27.75 km, rounded to 28.
    const double halfHeightKm = region.latitudeDelta * kmPerDegree * 0.5;
    // The negated test also sends NaN to the minimum.
    const double radius = !(halfHeightKm >= minimumSearchRadiusKm)
                              ? minimumSearchRadiusKm
                              : std::min(halfHeightKm, maximumSearchRadiusKm);
    return std::round(radius);
}

bool showsSearchHereButton(const std::optional<MapRegion>& visibleRegion, bool isLoading,
                           Coordinate searchCenter, double radiusKm)
{
    if (!visibleRegion || isLoading) return false;
    const double meters = distanceKm(visibleRegion->center, searchCenter) * 1000;
    // With a radius of 10 km the centre must be more than 4000 m away; exactly 4000 m is not
    // enough.
    return meters > radiusKm * 1000 * searchHereDistanceShare;
}

}  // namespace daruvel
