/*
 * Turns a station's fields into display text and an open state. The heading and the place line
 * both build on the title, so the brand and name read the same in each.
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

std::optional<std::string> Station::title() const
{
    // Without a brand the name goes out as it is, possibly absent.
    if (!brand) return name;
    // "Esso Express" already says "Esso".
    if (!name || name->starts_with(*brand)) return name ? name : brand;
    return *brand + " · " + *name;
}

std::string Station::heading() const
{
    return title().value_or(capitalizeWords(address));
}

std::string Station::placeLine() const
{
    // Not heading(), which falls back to the address and would print it twice here.
    const auto known = title();
    return (known ? *known + ", " : std::string()) + capitalizeWords(address) + ", " + cityLine();
}

}  // namespace daruvel
