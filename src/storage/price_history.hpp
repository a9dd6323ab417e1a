#pragma once

#include "model/timestamp.hpp"
#include "storage/station_database.hpp"

#include <chrono>
#include <optional>
#include <span>
#include <vector>

namespace daruvel {

// The price in effect at the end of one Paris day.
struct DailyPrice {
    std::chrono::year_month_day day;
    double price = 0;

    friend bool operator==(const DailyPrice&, const DailyPrice&) = default;
};

// What a station's recorded prices of one fuel say over a period.
struct PriceHistory {
    // One a day from the period's first day (or the first recorded one, when later) to today.
    std::vector<DailyPrice> days;
    double low = 0;  // of the prices in effect during the period
    double high = 0;
    // Today's price has been the lowest for this many days (today included), when that is
    // at least a week: the days back to the last one with a lower price, or to the first
    // recorded day.
    std::optional<int> lowestForDays;

    friend bool operator==(const PriceHistory&, const PriceHistory&) = default;
};

// A badge for fewer days would say little.
inline constexpr int lowestForDaysShown = 7;

// Of a series oldest first from `from` to now, led by the price in effect at `from` when
// known (StationDatabase::priceBefore, then priceSeries); absent without two different prices.
std::optional<PriceHistory> priceHistory(std::span<const PricePoint> series, Timestamp from,
                                         Timestamp now);

}  // namespace daruvel
