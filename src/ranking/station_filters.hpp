#pragma once

#include "model/fuel_type.hpp"
#include "ranking/road_type.hpp"
#include "ranking/sort_mode.hpp"

#include <optional>
#include <set>
#include <string>

namespace daruvel {

// Which stations the user wants to see, and in which order. The defaults already
// filter: prices older than three days and shortages of the chosen fuel are hidden.
struct StationFilters {
    FuelType fuel = FuelType::gazole;  // drives every filter, sort and statistic
    double radiusKm = 10.0;            // around the search centre
    std::optional<double> maxPrice;    // euros per litre
    std::optional<int> maxAgeDays = 3;
    bool only24h = false;
    bool openNow = false;
    bool hideShortages = true;
    RoadType roadType = RoadType::all;
    std::set<std::string> requiredServices;  // exact service names, all required
    // OpenStreetMap brands as written; a station passes with any one of them, letter case and
    // accents aside. Empty: every station, named or not.
    std::set<std::string> brands;
    SortMode sort = SortMode::price;

    // What the filters sheet offers: its radius and price sliders, its shortest and longest
    // price ages.
    static constexpr double minRadiusKm = 1, maxRadiusKm = 50;
    static constexpr double minMaxPrice = 0.8, maxMaxPrice = 3.0;
    static constexpr int minMaxAgeDays = 1, maxMaxAgeDays = 30;

    // The badge on the filter buttons; fuel, radius, sort and hideShortages never count, the
    // brands count as one.
    int activeFilterCount() const;

    friend bool operator==(const StationFilters&, const StationFilters&) = default;
};

}  // namespace daruvel
