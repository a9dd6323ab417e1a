/*
 * Exercises matches one filter at a time around a fixed centre and a fixed moment. The starting
 * point is a station that passes the default filters; a case then changes the station, the filters
 * or both and states whether it still matches. Tests with free-form changes go through
 * expectCases, while those that vary one or two values loop over their own table.
 */
#include "ranking/station_matcher.hpp"

#include "support/geodesy.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace daruvel {
namespace {

using namespace std::chrono;

const Coordinate center{48.8566, 2.3522};
// Wednesday 12 March 2025, 12:00 in Paris.
const Timestamp now = sys_days{2025y / March / 12} + 11h;

// The result passes the default filters: 2 km is within the 10 km radius, and a price one hour old
// is within three days.
Station stationAt(double km)
{
    const Coordinate position = testing::pointAt(center, 90, km);
    Station station;
    station.id = 1;
    station.latitude = position.latitude;
    station.longitude = position.longitude;
    station.prices.set({FuelType::gazole, 1.80, now - hours(1)});
    return station;
}

// The weekday is overwritten with 3, so the day always applies to the fixed Wednesday whatever it
// held before.
WeekSchedule wednesday(DaySchedule day)
{
    day.weekday = 3;
    return WeekSchedule{{day}};
}

struct Case {
    const char* name;
    // Receives both objects because some cases need the station and the filters changed together.
    // The wrapper lets lambdas with different captures share one table.
    std::function<void(Station&, StationFilters&)> change;
    bool matches;
};

void expectCases(std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        // Station and filters are rebuilt for each case, so no change leaks into the next one.
        Station station = stationAt(2);
        StationFilters filters;
        c.change(station, filters);
        EXPECT_EQ(matches(station, filters, center, now), c.matches) << c.name;
    }
}

TEST(Matches, PriceForTheChosenFuelIsRequired)
{
    expectCases({
        {"priced", [](Station&, StationFilters&) {}, true},
        {"other fuel only, every filter relaxed",
         [](Station& s, StationFilters& f) {
             // Clearing the prices removes the gazole price that stationAt sets. With the other
             // filters relaxed, the missing price alone can reject the station.
             s.prices = {};
             s.prices.set({FuelType::sp98, 1.9, std::nullopt});
             f.maxAgeDays.reset();
             f.hideShortages = false;
             f.radiusKm = 1000;
         },
         false},
        {"chosen fuel switched to the one priced",
         [](Station& s, StationFilters& f) {
             // This price has no date, yet it passes the default age limit.
             s.prices.set({FuelType::sp98, 1.9, std::nullopt});
             f.fuel = FuelType::sp98;
         },
         true},
    });
}

// A shortage matters only when it concerns the chosen fuel and hideShortages is on.
TEST(Matches, Shortages)
{
    expectCases({
        {"shortage of the chosen fuel",
         [](Station& s, StationFilters&) { s.temporaryShortages.insert(FuelType::gazole); }, false},
        {"shortage shown",
         [](Station& s, StationFilters& f) {
             s.temporaryShortages.insert(FuelType::gazole);
             f.hideShortages = false;
         },
         true},
        {"shortage of another fuel",
         [](Station& s, StationFilters&) { s.temporaryShortages.insert(FuelType::e85); }, true},
    });
}

TEST(Matches, RadiusHasFivePercentTolerance)
{
    // Some of these sit close enough to the limit to need the exact geodesic.
    const struct {
        double km;
        // The accepted distance is 1.05 times this value: radius 10 accepts 10.499 km and rejects
        // 10.501 km. Radius 0 stays 0, so only the centre itself matches, and 0.0009 gives
        // 0.000945, which lets 0.00094 in.
        double radiusKm;
        bool matches;
    } cases[] = {
        {10.4, 10, true},  {10.6, 10, false},  {10.499, 10, true},      {10.501, 10, false},
        {0, 0, true},      {0.01, 0, false},   {52.4, 50, true},        {52.6, 50, false},
        {1.0499, 1, true}, {1.0501, 1, false}, {0.0010, 0.0009, false}, {0.00094, 0.0009, true},
    };
    for (const auto& c : cases) {
        StationFilters filters;
        filters.radiusKm = c.radiusKm;
        EXPECT_EQ(matches(stationAt(c.km), filters, center, now), c.matches)
            << c.km << " km for " << c.radiusKm;
    }
}

TEST(Matches, MaxPriceIsInclusive)
{
    const struct {
        double price;
        // No value means no limit, while 0.0 is a limit that rejects a price of 0.5.
        std::optional<double> maxPrice;
        bool matches;
    } cases[] = {
        {1.80, 1.80, true},         {1.801, 1.80, false}, {1.79, 1.80, true},
        {9.99, std::nullopt, true}, {0.5, 0.0, false},
    };
    for (const auto& c : cases) {
        Station station = stationAt(2);
        // Setting the same fuel again must replace the 1.80 from stationAt, otherwise the 1.801
        // case would match.
        station.prices.set({FuelType::gazole, c.price, now});
        StationFilters filters;
        filters.maxPrice = c.maxPrice;
        EXPECT_EQ(matches(station, filters, center, now), c.matches) << c.price;
    }
}

TEST(Matches, MaxAgeDaysIsInclusive)
{
    const struct {
        const char* name;
        std::optional<Timestamp> updatedAt;
        // Age is compared to the millisecond, not in whole days: one millisecond past three days
        // is already too old. Prices without a date or dated in the future pass. The largest int
        // must act as a very long limit, not wrap round to a negative one.
        std::optional<int> maxAgeDays;
        bool matches;
    } cases[] = {
        {"exactly three days", now - days(3), 3, true},
        {"a second older", now - days(3) - seconds(1), 3, false},
        {"a millisecond older", now - days(3) - milliseconds(1), 3, false},
        {"a millisecond younger", now - days(3) + milliseconds(1), 3, true},
        {"no date", std::nullopt, 3, true},
        {"in the future", now + days(30), 3, true},
        {"a year old, no limit", now - days(365), std::nullopt, true},
        {"zero days, a second old", now - seconds(1), 0, false},
        {"zero days, now", now, 0, true},
        {"largest limit", now - days(20000), std::numeric_limits<int>::max(), true},
    };
    for (const auto& c : cases) {
        Station station = stationAt(2);
        station.prices.set({FuelType::gazole, 1.80, c.updatedAt});
        StationFilters filters;
        filters.maxAgeDays = c.maxAgeDays;
        EXPECT_EQ(matches(station, filters, center, now), c.matches) << c.name;
    }
}

// The filter reads the is24h flag, which is off in the station built by stationAt.
TEST(Matches, Only24h)
{
    expectCases({
        {"not 24/24", [](Station&, StationFilters& f) { f.only24h = true; }, false},
        {"24/24",
         [](Station& s, StationFilters& f) {
             f.only24h = true;
             s.is24h = true;
         },
         true},
    });
}

// Missing information counts as open. A station is dropped only if its schedule has an entry for
// today that marks the day closed or lists hours that do not include now.
TEST(Matches, OpenNowDropsOnlyStationsKnownClosed)
{
    const DaySchedule closedDay{3, "Mercredi", true, {}};
    const DaySchedule openDay{3, "Mercredi", false, {{480, 1140}}};
    // Hours are minutes since midnight. The fixed time is 12:00, minute 720, so this range ends
    // one minute too early, while 480 to 1140 contains it.
    const DaySchedule morningOnly{3, "Mercredi", false, {{480, 719}}};
    // Neither closed nor given any hours, so the day says nothing and the station stays.
    const DaySchedule untimed{3, "Mercredi", false, {}};
    const auto openNow = [](std::optional<WeekSchedule> schedule, bool is24h) {
        // Captures by copy because the lambda runs later, when the parameters of openNow are gone.
        return [=](Station& s, StationFilters& f) {
            f.openNow = true;
            s.schedule = schedule;
            s.is24h = is24h;
        };
    };
    // The is24h flag wins over a schedule that says closed. The Monday-only schedule has no entry
    // for Wednesday, so it is treated like no schedule at all.
    expectCases({
        {"24/24, schedule says closed", openNow(wednesday(closedDay), true), true},
        {"no schedule", openNow(std::nullopt, false), true},
        {"day missing from the schedule",
         openNow(WeekSchedule{{DaySchedule{1, "Lundi", false, {{0, 1440}}}}}, false), true},
        {"day without hours", openNow(wednesday(untimed), false), true},
        {"closed all day", openNow(wednesday(closedDay), false), false},
        {"outside its hours", openNow(wednesday(morningOnly), false), false},
        {"within its hours", openNow(wednesday(openDay), false), true},
        {"closed, filter off",
         [&](Station& s, StationFilters&) { s.schedule = wednesday(closedDay); }, true},
    });
}

TEST(Matches, RoadType)
{
    const struct {
        RoadType road;
        bool isHighway;
        bool matches;
    } cases[] = {
        {RoadType::all, true, true},     {RoadType::all, false, true},
        {RoadType::road, true, false},   {RoadType::road, false, true},
        {RoadType::highway, true, true}, {RoadType::highway, false, false},
    };
    // Type all accepts both kinds of station, while road and highway each accept one and reject
    // the other.
    for (const auto& c : cases) {
        Station station = stationAt(2);
        station.isHighway = c.isHighway;
        StationFilters filters;
        filters.roadType = c.road;
        EXPECT_EQ(matches(station, filters, center, now), c.matches)
            << rawValue(c.road) << " " << c.isHighway;
    }
}

TEST(Matches, RequiredServicesAreExactStrings)
{
    const auto require = [](std::set<std::string> required) {
        return [=](Station& s, StationFilters& f) {
            // The station may offer more than is asked, but each required string must equal one of
            // these in full. "Boutique" therefore fails beside "Boutique alimentaire", as does
            // "wifi" beside "Wifi".
            s.services = {"Laverie", "Boutique alimentaire", "Wifi"};
            f.requiredServices = required;
        };
    };
    expectCases({
        {"none required", require({}), true},
        {"all present, station has more", require({"Wifi", "Laverie"}), true},
        {"one missing", require({"Wifi", "Toilettes publiques"}), false},
        {"other case", require({"wifi"}), false},
        {"prefix only", require({"Boutique"}), false},
    });
}

}  // namespace
}  // namespace daruvel
