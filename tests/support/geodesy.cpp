/*
 * Finds a point on the WGS84 ellipsoid with GeographicLib's direct geodesic solution, which takes
 * its distance in metres.
 */
#include "support/geodesy.hpp"

#include <GeographicLib/Geodesic.hpp>

namespace daruvel::testing {

Coordinate pointAt(Coordinate from, double azimuthDegrees, double km)
{
    Coordinate to;
    GeographicLib::Geodesic::WGS84().Direct(from.latitude, from.longitude, azimuthDegrees,
                                            km * 1000, to.latitude, to.longitude);
    return to;
}

}  // namespace daruvel::testing
