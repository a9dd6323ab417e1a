/*
 * Makes up a road route as JSON without any network. The two ends are read first; then the
 * straight line between them is cut into stages, and each inner stage point is replaced by a large
 * town nearby, or dropped if there is none. The resulting stops are joined by straight legs, which
 * give both the length and the evenly spaced points of the geometry.
 */
#include "emulator/stand_in_route.hpp"

#include "model/coordinate.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <vector>

namespace daruvel {

namespace {

constexpr double stageKm = 60;
constexpr double townSearchKm = 50;
constexpr std::int64_t smallestTownOnTheWay = 5'000;
constexpr double pointSpacingKm = 2;
constexpr double speedKmPerHour = 100;
constexpr double kmPerDegreeOfLatitude = 111;

// Reads "2.35,48.85" as longitude 2.35 and latitude 48.85. Both numbers must fill their side of
// the comma exactly, so a blank after the comma is refused.
std::optional<Coordinate> lonLat(std::string_view text)
{
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    double lon = 0;
    double lat = 0;
    const auto lonEnd = text.data() + comma;
    const auto end = text.data() + text.size();
    if (std::from_chars(text.data(), lonEnd, lon).ptr != lonEnd ||
        std::from_chars(lonEnd + 1, end, lat).ptr != end)
        return std::nullopt;
    // from_chars also accepts "nan" and "inf", which have to be refused here.
    if (!std::isfinite(lat) || !std::isfinite(lon) || std::abs(lat) > 90 || std::abs(lon) > 180)
        return std::nullopt;
    return Coordinate{lat, lon};
}

Coordinate between(Coordinate from, Coordinate to, double fraction)
{
    return {from.latitude + fraction * (to.latitude - from.latitude),
            from.longitude + fraction * (to.longitude - from.longitude)};
}

// The most populous town near `point`, if one is big enough to be on a main road.
std::optional<Coordinate> townNear(Coordinate point, const Gazetteer& gazetteer)
{
    // About 0.45 degrees; this cheap test drops most far-off towns before the costlier distance is
    // computed.
    const double latitudeGap = townSearchKm / kmPerDegreeOfLatitude;
    const Town* best = nullptr;
    for (const Town& town : gazetteer.towns()) {
        if (town.population < smallestTownOnTheWay ||
            std::abs(town.latitude - point.latitude) > latitudeGap)
            continue;
        // The comparison is strict, so of two equally populous towns in range the first in the
        // gazetteer wins.
        if ((!best || town.population > best->population) &&
            sphericalDistanceKm(point, {town.latitude, town.longitude}) <= townSearchKm)
            best = &town;
    }
    if (!best) return std::nullopt;
    return Coordinate{best->latitude, best->longitude};
}

}  // namespace

std::optional<std::string> standInRoute(const QueryParameters& parameters,
                                        const Gazetteer& gazetteer)
{
    // An absent parameter becomes an empty text, which has no comma and so fails like an
    // unreadable one.
    const auto start = lonLat(parameters.find("start").value_or(""));
    const auto end = lonLat(parameters.find("end").value_or(""));
    if (!start || !end) return std::nullopt;

    std::vector<Coordinate> stops{*start};
    // The fraction is cut off: 170 km gives 2 stages and one search at the middle, and less than
    // 120 km gives no town on the way.
    const int stages = static_cast<int>(distanceKm(*start, *end) / stageKm);
    for (int stage = 1; stage < stages; ++stage) {
        const auto town =
            townNear(between(*start, *end, static_cast<double>(stage) / stages), gazetteer);
        // Neighbouring stage points can find the same town, which must not be added twice in a
        // row.
        if (town && *town != stops.back()) stops.push_back(*town);
    }
    stops.push_back(*end);

    nlohmann::json coordinates = nlohmann::json::array({{start->longitude, start->latitude}});
    double lengthKm = 0;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const double legKm = distanceKm(stops[i - 1], stops[i]);
        lengthKm += legKm;
        // A leg of 5 km gets 3 points, about 1.67 km apart. The minimum of 1 keeps the division
        // below valid when two stops coincide.
        const int points = std::max(1, static_cast<int>(std::ceil(legKm / pointSpacingKm)));
        // Starts at 1 because the stop that begins the leg is already in the list.
        for (int p = 1; p <= points; ++p) {
            const Coordinate c = between(stops[i - 1], stops[i], static_cast<double>(p) / points);
            coordinates.push_back({c.longitude, c.latitude});
        }
    }
    const nlohmann::json answer{
        {"resource", "bdtopo-osrm"},
        {"profile", "car"},
        {"optimization", "fastest"},
        {"start", parameters.find("start").value_or("")},
        {"end", parameters.find("end").value_or("")},
        {"distance", lengthKm},
        {"duration", lengthKm / speedKmPerHour * 3600},
        {"distanceUnit", "kilometer"},
        {"timeUnit", "second"},
        {"geometry", {{"type", "LineString"}, {"coordinates", std::move(coordinates)}}},
    };
    return answer.dump();
}

}  // namespace daruvel
