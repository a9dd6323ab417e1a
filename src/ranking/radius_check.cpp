#include "ranking/radius_check.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace daruvel {

namespace {

constexpr double radians = std::numbers::pi / 180;
// The largest radius of curvature of WGS 84, at the poles: a / sqrt(1 − e²).
constexpr double largestRadiusKm = 6399.593626;
// Covers rounding in the approximations, a few centimetres at most.
constexpr double slackKm = 0.001;

}  // namespace

RadiusCheck::RadiusCheck(Coordinate center, double limitKm)
    : center_(center), limitKm_(limitKm), centerCosLatitude_(std::cos(center.latitude * radians))
{
}

bool RadiusCheck::contains(Coordinate point) const
{
    // The path along which latitude and longitude change evenly is no shorter than the
    // geodesic, and no longer than largestRadius · sqrt(Δφ² + (cos φ)max² · Δλ²), where
    // cos φ along it is at most cos φ(center) + |Δφ|.
    const double deltaLatitude = (point.latitude - center_.latitude) * radians;
    double deltaLongitude = std::abs(point.longitude - center_.longitude);
    if (deltaLongitude > 180) deltaLongitude = 360 - deltaLongitude;
    deltaLongitude *= radians;
    const double cosLatitude = std::min(1.0, centerCosLatitude_ + std::abs(deltaLatitude));
    const double pathKm =
        largestRadiusKm * std::sqrt(deltaLatitude * deltaLatitude +
                                    cosLatitude * cosLatitude * deltaLongitude * deltaLongitude);
    if (pathKm + slackKm < limitKm_) return true;

    const double approximate = sphericalDistanceKm(center_, point);
    const double error = approximate * sphericalDistanceRelativeError + slackKm;
    if (approximate + error < limitKm_) return true;
    if (approximate - error > limitKm_) return false;
    return distanceKm(center_, point) <= limitKm_;
}

}  // namespace daruvel
