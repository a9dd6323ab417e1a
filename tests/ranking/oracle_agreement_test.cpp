/*
 * Compares the ranking code with a plain reference implementation on generated stations. One test
 * checks the complete ordered selection for each combination of instant, filter case, sort mode
 * and origin; the other checks the filter decision station by station, which points to the station
 * at fault. Both also require enough stations to pass, since two empty results would agree
 * trivially.
 */
#include "ranking/station_matcher.hpp"
#include "ranking/visible_stations.hpp"
#include "support/geodesy.hpp"
#include "support/ranking_oracle.hpp"
#include "support/station_generator.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace daruvel {
namespace {

using namespace std::chrono;

const Coordinate center{48.8566, 2.3522};

// Each case changes a fresh set of default filters, so whatever it leaves alone keeps its default.
struct FilterCase {
    const char* name;
    std::function<void(StationFilters&)> change;
};

const FilterCase filterCases[] = {
    {"defaults", [](StationFilters&) {}},
    {"relaxed",
     [](StationFilters& f) {
         f.maxAgeDays.reset();
         f.hideShortages = false;
     }},
    {"open now", [](StationFilters& f) { f.openNow = true; }},
    {"24/24 on motorways",
     [](StationFilters& f) {
         f.only24h = true;
         f.roadType = RoadType::highway;
     }},
    {"off motorways, one day old",
     [](StationFilters& f) {
         f.roadType = RoadType::road;
         f.maxAgeDays = 1;
     }},
    {"cheap with wifi",
     [](StationFilters& f) {
         f.maxPrice = 1.75;
         f.requiredServices = {"Wifi"};
     }},
    {"sp98 within 5 km",
     [](StationFilters& f) {
         f.fuel = FuelType::sp98;
         f.radiusKm = 5;
     }},
    {"every filter on",
     [](StationFilters& f) {
         f.radiusKm = 12;
         f.maxPrice = 1.85;
         f.maxAgeDays = 2;
         f.openNow = true;
         f.roadType = RoadType::road;
         f.requiredServices = {"Wifi", "Laverie"};
     }},
};

TEST(OracleAgreement, FastSelectionMatchesThePlainOneOnGeneratedStations)
{
    // A weekday at noon and a Sunday night, so that schedules open and close.
    const Timestamp instants[] = {sys_days{2025y / March / 12} + 11h,
                                  sys_days{2025y / March / 16} + 20h + 30min};
    // Without an origin there is no user position; the other value puts the user 7.5 km from the
    // search centre, so that the two points cannot be confused unnoticed.
    const std::optional<Coordinate> origins[] = {std::nullopt, testing::pointAt(center, 60, 7.5)};
    std::size_t largest = 0;
    for (Timestamp now : instants) {
        // The stations are generated anew for each instant, with the same seed but relative to
        // that instant.
        const std::vector<Station> stations = testing::generateStations(2024, 2000, center, now);
        for (const FilterCase& filterCase : filterCases) {
            for (SortMode sort : allSortModes) {
                for (const auto& origin : origins) {
                    RankingInput input{stations, {}, center, origin, 55, 7.2, now};
                    filterCase.change(input.filters);
                    // Set after the filter case has run, so a case cannot override the sort mode
                    // under test.
                    input.filters.sort = sort;
                    const std::vector<const Station*> fast = visibleStations(input);
                    // The vectors hold pointers, so equality demands the same station objects in
                    // the same order, ties included.
                    ASSERT_EQ(fast, testing::oracleVisibleStations(input))
                        << filterCase.name << ", " << rawValue(sort)
                        << (origin ? ", from the user" : ", from the centre");
                    largest = std::max(largest, fast.size());
                }
            }
        }
    }
    EXPECT_GT(largest, 1000U);  // the comparison is not vacuous
}

TEST(OracleAgreement, MatchesAgreesStationByStation)
{
    // Sunday 20:30 in UTC, which is 21:30 in Paris at that date.
    const Timestamp now = sys_days{2025y / March / 16} + 20h + 30min;
    const std::vector<Station> stations = testing::generateStations(99, 2000, center, now);
    for (const FilterCase& filterCase : filterCases) {
        StationFilters filters;
        filterCase.change(filters);
        int kept = 0;
        for (const Station& station : stations) {
            const bool expected = testing::oracleMatches(station, filters, center, now);
            ASSERT_EQ(matches(station, filters, center, now), expected)
                << filterCase.name << ", station " << station.id;
            kept += expected;
        }
        // Each filter case must let at least one station through, or agreement would prove little.
        EXPECT_GT(kept, 0) << filterCase.name;
    }
}

}  // namespace
}  // namespace daruvel
