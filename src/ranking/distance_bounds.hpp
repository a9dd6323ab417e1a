#pragma once

#include "model/coordinate.hpp"

namespace daruvel {

// Two values that surely enclose an exact distance, in kilometres.
struct DistanceInterval {
    double lowKm = 0;
    double highKm = 0;

    friend bool operator==(const DistanceInterval&, const DistanceInterval&) = default;
};

// Encloses distanceKm(origin, point) at a fraction of its cost, so that sorts need the exact
// geodesic only where two stations' intervals overlap. The ellipsoid is mapped conformally
// onto a sphere; there a length is the ellipsoid's times a scale that depends on latitude
// alone and barely changes over a few kilometres, so the great-circle distance divided by
// the scale's extremes over the latitudes both paths cross brackets the geodesic. Around
// France the interval is a few decimetres wide at 20 km.
class DistanceBounds {
public:
    explicit DistanceBounds(Coordinate origin);

    Coordinate origin() const { return origin_; }
    DistanceInterval to(Coordinate point) const;

private:
    struct OnSphere {
        double latitude;  // radians, geodetic
        double sinConformal;
        double cosConformal;
    };
    static OnSphere onSphere(double latitudeDegrees);

    Coordinate origin_;
    OnSphere originOnSphere_;
    double originScaleLog_;  // log of the scale at the origin's latitude
};

}  // namespace daruvel
