/*
 * Counts the conditions in force: untouched defaults give 1, from maxAgeDays; two services add 2,
 * three brands 1.
 */
#include "ranking/station_filters.hpp"

namespace daruvel {

int StationFilters::activeFilterCount() const
{
    return int{maxPrice.has_value()} + int{maxAgeDays.has_value()} + int{only24h} + int{openNow} +
           int{roadType != RoadType::all} + static_cast<int>(requiredServices.size()) +
           int{!brands.empty()};
}

}  // namespace daruvel
