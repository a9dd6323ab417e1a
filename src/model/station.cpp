/*
 * Builds a station's display line and opening state; an instant becomes a Paris week time first,
 * and is24h answers before the schedule does.
 */
#include "model/station.hpp"

#include "model/french_format.hpp"

namespace daruvel {

std::string Station::cityLine() const
{
    return postalCode + " " + capitalizeWords(city);
}

std::optional<bool> Station::isOpen(Timestamp at) const
{
    return isOpen(ParisWeekTime::at(at));
}

std::optional<bool> Station::isOpen(ParisWeekTime at) const
{
    if (is24h) return true;
    if (!schedule) return std::nullopt;
    return schedule->isOpen(at);
}

}  // namespace daruvel
