/*
 * Checks how map elements give their names to feed stations. matchNames takes the stations and the
 * elements and returns a StationName for each station it could name. A ref to a station's id
 * decides first, at any distance; what is left is joined by nearness. The helpers place stations
 * and elements on one meridian, so distances are plain differences in latitude.
 */
#include "names/name_matching.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace daruvel {
namespace {

// Central Nantes; 0.0009° of latitude is about 100 m there.
constexpr Coordinate here{47.2184, -1.5536};

// Divides by the length of a degree of latitude in metres: 55 m becomes about 0.0005°.
Coordinate north(double metres)
{
    return {here.latitude + metres / 111'200.0, here.longitude};
}

Station stationAt(std::int64_t id, Coordinate position)
{
    Station station;
    station.id = id;
    station.latitude = position.latitude;
    station.longitude = position.longitude;
    return station;
}

// The brand has to be passed even when absent, while the name may be left out.
OsmFuelStation element(Coordinate position, std::vector<std::int64_t> refs,
                       std::optional<std::string> brand, std::optional<std::string> name = {})
{
    OsmFuelStation osm;
    osm.position = position;
    osm.feedIds = std::move(refs);
    osm.brand = std::move(brand);
    osm.name = std::move(name);
    return osm;
}

struct MatchCase {
    const char* what;
    std::vector<Station> stations;
    std::vector<OsmFuelStation> elements;
    std::vector<StationName> expected;
};

TEST(NameMatchingTest, JoinsByRefFirstThenTheNearestFreeElementWithin100Metres)
{
    // An element without a name lends its brand as the name, but a missing brand stays empty. In
    // the case of two stations near one element, the distances are 30 m and 10 m, so station 2
    // takes it and station 1 gets nothing. Elements already bound by a ref take no part in the
    // search by distance.
    const std::vector<MatchCase> cases{
        {"a ref joins however far the element stands",
         {stationAt(1, here)},
         {element(north(2000), {1}, "BP")},
         {{1, "BP", "BP"}}},
        {"one element names every id of its ref",
         {stationAt(1, here), stationAt(2, north(500))},
         {element(north(250), {1, 2}, "E.Leclerc", "E.Leclerc Rezé")},
         {{1, "E.Leclerc", "E.Leclerc Rezé"}, {2, "E.Leclerc", "E.Leclerc Rezé"}}},
        {"the ref wins over a nearer element",
         {stationAt(1, here)},
         {element(here, {}, "Shell"), element(north(800), {1}, "Avia")},
         {{1, "Avia", "Avia"}}},
        {"without a ref, an element 55 m away is the station",
         {stationAt(1, here)},
         {element(north(55), {}, "Esso", "Esso Express")},
         {{1, "Esso", "Esso Express"}}},
        {"130 m is too far",
         {stationAt(1, here)},
         {element(north(130), {}, "Esso")},
         {}},
        {"two stations near one element: only the nearer takes it",
         {stationAt(1, here), stationAt(2, north(40))},
         {element(north(30), {}, "Dyneff")},
         {{2, "Dyneff", "Dyneff"}}},
        {"an element whose ref names another station names nobody by distance",
         {stationAt(1, here), stationAt(2, north(3000))},
         {element(here, {2}, "Intermarché")},
         {{2, "Intermarché", "Intermarché"}}},
        {"an element with neither brand nor name names nobody",
         {stationAt(1, here), stationAt(2, north(3000))},
         {element(here, {1}, std::nullopt), element(north(3010), {}, std::nullopt)},
         {}},
        {"a name without a brand serves alone",
         {stationAt(1, here)},
         {element(north(20), {}, std::nullopt, "Garage du Centre")},
         {{1, std::nullopt, "Garage du Centre"}}},
    };
    // The text of the case is printed on failure, since all cases share this one check.
    for (const MatchCase& test : cases)
        EXPECT_EQ(matchNames(test.stations, test.elements), test.expected) << test.what;
}

}  // namespace
}  // namespace daruvel
