/*
 * Pins the values the rest of the ranking relies on: the default filters, how many filters count
 * as active, when two filter sets are equal, and the raw strings and labels of the two enums. The
 * enum tests walk a table in step with allSortModes or allRoadTypes, so order and completeness are
 * checked together with the text.
 */
#include "ranking/station_filters.hpp"

#include "model/raw_value.hpp"

#include <gtest/gtest.h>

namespace daruvel {
namespace {

TEST(StationFilters, DefaultsAlreadyFilterOldPricesAndShortages)
{
    const StationFilters filters;
    EXPECT_EQ(filters.fuel, FuelType::gazole);
    EXPECT_EQ(filters.radiusKm, 10.0);
    EXPECT_EQ(filters.maxPrice, std::nullopt);
    // This default limit is what makes an untouched filter set count one active filter in the next
    // test.
    EXPECT_EQ(filters.maxAgeDays, 3);
    EXPECT_FALSE(filters.only24h);
    EXPECT_FALSE(filters.openNow);
    EXPECT_TRUE(filters.hideShortages);
    EXPECT_EQ(filters.roadType, RoadType::all);
    EXPECT_TRUE(filters.requiredServices.empty());
    EXPECT_EQ(filters.sort, SortMode::price);
}

TEST(StationFilters, ActiveFilterCount)
{
    // Each case starts from fresh defaults and returns the changed copy, so the table can build
    // its filters in place.
    const auto with = [](auto change) {
        StationFilters filters;
        change(filters);
        return filters;
    };
    const struct {
        const char* name;
        StationFilters filters;
        int count;
    } cases[] = {
        {"defaults", {}, 1},
        {"no age limit", with([](auto& f) { f.maxAgeDays.reset(); }), 0},
        {"shortages shown", with([](auto& f) { f.hideShortages = false; }), 1},
        {"fuel, radius, sort", with([](auto& f) {
             // Fuel, radius and sort do not add to the count, so the result stays at 1 from the
             // default age limit.
             f.fuel = FuelType::e85;
             f.radiusKm = 30;
             f.sort = SortMode::fullTank;
         }),
         1},
        {"24/24 and open now", with([](auto& f) { f.only24h = f.openNow = true; }), 3},
        {"road", with([](auto& f) { f.roadType = RoadType::road; }), 2},
        {"highway, price, two services", with([](auto& f) {
             f.roadType = RoadType::highway;
             f.maxPrice = 1.8;
             // Each service counts separately: age limit 1, road type 1, price 1 and services 2
             // make 5.
             f.requiredServices = {"Wifi", "Laverie"};
         }),
         5},
    };
    for (const auto& c : cases) EXPECT_EQ(c.filters.activeFilterCount(), c.count) << c.name;
}

TEST(StationFilters, Equality)
{
    StationFilters a;
    StationFilters b;
    // The same services go in by opposite orders, and the order of insertion must not affect
    // equality.
    a.requiredServices.insert("Wifi");
    a.requiredServices.insert("Laverie");
    b.requiredServices.insert("Laverie");
    b.requiredServices.insert("Wifi");
    EXPECT_EQ(a, b);

    StationFilters noLimit;
    StationFilters zeroLimit;
    // A maximum of 0.0 is a real limit and differs from having none.
    zeroLimit.maxPrice = 0.0;
    EXPECT_NE(noLimit, zeroLimit);

    StationFilters noAge;
    noAge.maxAgeDays.reset();
    EXPECT_NE(noAge, StationFilters{});
}

TEST(SortMode, RawValuesAndLabels)
{
    const struct {
        SortMode mode;
        std::string_view raw;
        std::string_view label;
    } cases[] = {
        {SortMode::price, "price", "Prix"},
        {SortMode::distance, "distance", "Distance"},
        {SortMode::updated, "updated", "Mise à jour"},
        {SortMode::fullTank, "fullTank", "Coût réel (trajet inclus)"},
    };
    // A mode added to allSortModes but not to this table stops the test here, before the loop
    // indexes both with the same i.
    ASSERT_EQ(std::size(cases), allSortModes.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(allSortModes[i], cases[i].mode);
        EXPECT_EQ(rawValue(cases[i].mode), cases[i].raw);
        EXPECT_EQ(label(cases[i].mode), cases[i].label);
        EXPECT_EQ(fromRawValue(allSortModes, cases[i].raw), cases[i].mode);
    }
    // Parsing takes the whole string and its case exactly: a trailing space or a wrong capital
    // gives no mode.
    for (std::string_view raw : {"FullTank", "fulltank", "fullTank ", "Price", ""}) {
        EXPECT_EQ(fromRawValue(allSortModes, raw), std::nullopt) << raw;
    }
}

TEST(RoadType, RawValuesAndLabels)
{
    const struct {
        RoadType type;
        std::string_view raw;
        std::string_view label;
    } cases[] = {
        {RoadType::all, "all", "Toutes"},
        {RoadType::road, "road", "Hors autoroute"},
        {RoadType::highway, "highway", "Autoroute"},
    };
    ASSERT_EQ(std::size(cases), allRoadTypes.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(allRoadTypes[i], cases[i].type);
        EXPECT_EQ(rawValue(cases[i].type), cases[i].raw);
        EXPECT_EQ(label(cases[i].type), cases[i].label);
        EXPECT_EQ(fromRawValue(allRoadTypes, cases[i].raw), cases[i].type);
    }
    // The raw value is the only accepted spelling, so "autoroute" fails although it is the highway
    // label in lower case.
    for (std::string_view raw : {"Highway", "ALL", "autoroute", ""}) {
        EXPECT_EQ(fromRawValue(allRoadTypes, raw), std::nullopt) << raw;
    }
}

}  // namespace
}  // namespace daruvel
