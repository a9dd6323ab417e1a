#include "ranking/distance_bounds.hpp"

#include <GeographicLib/Constants.hpp>
#include <GeographicLib/Math.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace daruvel {

namespace {

using GeographicLib::Math;

constexpr double radians = std::numbers::pi / 180;
const double equatorialRadiusKm = GeographicLib::Constants::WGS84_a() / 1000;
const double squaredEccentricity =
    GeographicLib::Constants::WGS84_f() * (2 - GeographicLib::Constants::WGS84_f());
const double eccentricity = std::sqrt(squaredEccentricity);
// The smallest radius of curvature, the meridian's at the equator: a (1 − e²).
const double smallestRadiusKm = equatorialRadiusKm * (1 - squaredEccentricity);

// With the conformal latitude χ on a sphere of radius a, the scale at geodetic latitude φ is
// k = cos χ √(1 − e² sin² φ) / cos φ: 1 at the equator, 1.0034 at the poles. |d ln k / dφ|
// never exceeds about e²/2 = 0.003351, reached at 45°; this rounds it up.
constexpr double scaleLogSlope = 0.0034;
// A path of length s strays at most s/2 from its nearer end, that is s / (2 a (1 − e²)) of
// latitude on the ellipsoid; the sphere's arc, mapped back, strays no further since k ≥ 1.
// The small extra covers the geodesic being at most the arc's length over k.
const double latitudeMarginPerKm = 1.0001 / (2 * smallestRadiusKm);
// Rounding in the conformal latitudes, the central angle and GeographicLib's own result,
// with a wide margin: nanometres are at stake.
constexpr double slackKm = 1e-6;
constexpr double relativeSlack = 1e-12;

double scaleLog(double latitude, double cosConformal)
{
    const double sinLatitude = std::sin(latitude);
    return std::log(cosConformal * std::sqrt(1 - squaredEccentricity * sinLatitude * sinLatitude) /
                    std::cos(latitude));
}

}  // namespace

DistanceBounds::OnSphere DistanceBounds::onSphere(double latitudeDegrees)
{
    const double latitude = latitudeDegrees * radians;
    // From tan χ rather than χ: cos χ keeps its relative precision next to the poles,
    // where the scale at the origin depends on it.
    const double tanConformal = Math::taupf(std::tan(latitude), eccentricity);
    const double secConformal = std::sqrt(1 + tanConformal * tanConformal);
    return {latitude, tanConformal / secConformal, 1 / secConformal};
}

DistanceBounds::DistanceBounds(Coordinate origin)
    : origin_(origin),
      originOnSphere_(onSphere(origin.latitude)),
      originScaleLog_(scaleLog(originOnSphere_.latitude, originOnSphere_.cosConformal))
{
}

DistanceInterval DistanceBounds::to(Coordinate point) const
{
    const OnSphere& here = originOnSphere_;
    const OnSphere there = onSphere(point.latitude);
    // The central angle on the sphere of radius a, in the atan2 form that stays accurate
    // at every distance.
    const double longitude = (point.longitude - origin_.longitude) * radians;
    const double sinLongitude = std::sin(longitude);
    const double cosLongitude = std::cos(longitude);
    const double east = there.cosConformal * sinLongitude;
    const double north = here.cosConformal * there.sinConformal -
                         here.sinConformal * there.cosConformal * cosLongitude;
    const double along = here.sinConformal * there.sinConformal +
                         here.cosConformal * there.cosConformal * cosLongitude;
    const double sphereKm =
        equatorialRadiusKm * std::atan2(std::sqrt(east * east + north * north), along);

    // Both paths keep within `reach` of the origin's latitude, where ln k is within
    // scaleLogSlope · reach of its value at the origin.
    const double reach = std::abs(there.latitude - here.latitude) + sphereKm * latitudeMarginPerKm;
    const double spread = scaleLogSlope * reach;
    const double low = sphereKm * std::exp(-originScaleLog_ - spread);
    const double high = sphereKm * std::exp(-originScaleLog_ + spread);
    return {std::max(0.0, low * (1 - relativeSlack) - slackKm),
            high * (1 + relativeSlack) + slackKm};
}

}  // namespace daruvel
