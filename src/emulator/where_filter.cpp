/*
 * Parses a where clause into a list of discs or a list of ids. parseWhereFilter looks at the first
 * word to choose the form, and the chosen parser must then consume the text to its end. The two
 * forms cannot be mixed: a disc followed by OR and an id is refused.
 */
#include "emulator/where_filter.hpp"

#include "emulator/odsql_scanner.hpp"

namespace daruvel {
namespace {

std::optional<WithinDistance> parseWithinDistance(OdsqlScanner& in)
{
    if (!in.accept("within_distance") || !in.accept("(") || !in.accept("geom") || !in.accept(","))
        return std::nullopt;
    const auto point = geomPoint(in);
    if (!point || !in.accept(",")) return std::nullopt;
    const auto radius = in.number();
    if (!radius || *radius < 0) return std::nullopt;
    double metresPerUnit = 0;
    if (in.accept("km"))
        metresPerUnit = 1000;
    else if (in.accept("m"))
        metresPerUnit = 1;
    else
        return std::nullopt;
    if (!in.accept(")")) return std::nullopt;
    // The radius is stored in metres, so "2.5km" becomes 2500.
    return WithinDistance{point->longitude, point->latitude, *radius * metresPerUnit};
}

std::optional<WhereFilter> parseWithinAnyDistance(OdsqlScanner& in)
{
    WithinAnyDistance filter;
    do {
        auto disc = parseWithinDistance(in);
        if (!disc) return std::nullopt;
        filter.discs.push_back(*disc);
    } while (in.acceptWord("OR"));
    if (!in.atEnd()) return std::nullopt;
    return filter;
}

std::optional<WhereFilter> parseIdIn(OdsqlScanner& in)
{
    IdIn filter;
    do {
        if (!in.accept("id") || !in.accept("=")) return std::nullopt;
        const auto id = in.integer();
        if (!id) return std::nullopt;
        filter.ids.push_back(*id);
    } while (in.acceptWord("OR"));
    // Anything left over makes the whole filter unreadable instead of being ignored.
    if (!in.atEnd()) return std::nullopt;
    return filter;
}

}  // namespace

std::optional<WhereFilter> parseWhereFilter(std::string_view text)
{
    OdsqlScanner in(text);
    if (in.atEnd()) return WhereFilter{};
    // Looks ahead on a copy, so that in still stands at the start for the parser that runs.
    if (OdsqlScanner discs = in; discs.accept("within_distance")) return parseWithinAnyDistance(in);
    return parseIdIn(in);
}

}  // namespace daruvel
