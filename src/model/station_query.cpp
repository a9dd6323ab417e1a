/*
 * Checks a search's three numbers for NaN and infinity only, not for range.
 */
#include "model/station_query.hpp"

#include <cmath>

namespace daruvel {

bool StationQuery::isValid() const
{
    return std::isfinite(center.latitude) && std::isfinite(center.longitude) &&
           std::isfinite(radiusKm);
}

}  // namespace daruvel
