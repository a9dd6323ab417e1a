#pragma once

#include "model/coordinate.hpp"

namespace daruvel {

// Whether a point lies within `limitKm` of `center` by distanceKm, answered mostly
// without measuring the geodesic: a trig-free upper bound settles points clearly inside,
// the spherical distance with its error bound settles clear cases on either side, and
// only points near the limit get the exact geodesic. The answer is always the exact one.
class RadiusCheck {
public:
    RadiusCheck(Coordinate center, double limitKm);

    bool contains(Coordinate point) const;

private:
    Coordinate center_;
    double limitKm_;
    double centerCosLatitude_;
};

}  // namespace daruvel
