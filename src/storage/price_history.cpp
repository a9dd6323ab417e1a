/*
 * Turns a series of price changes into one price a day, with the extremes and the length of the
 * current low. The series must be sorted oldest first, as it is walked once alongside the days.
 */
#include "storage/price_history.hpp"

#include "model/paris_calendar.hpp"

#include <algorithm>

namespace daruvel {

namespace {

std::chrono::sys_days parisDay(Timestamp instant)
{
    return std::chrono::sys_days(parisWallClock(instant).date);
}

}  // namespace

std::optional<PriceHistory> priceHistory(std::span<const PricePoint> series, Timestamp from,
                                         Timestamp now)
{
    if (series.empty()) return std::nullopt;
    const auto [low, high] = std::ranges::minmax(series, {}, &PricePoint::price);
    // One price makes no history: its line would be flat and its low its high.
    if (low.price == high.price) return std::nullopt;
    PriceHistory history;
    history.low = low.price;
    history.high = high.price;

    // Reaches the last point's day even if that lies after `now`.
    const std::chrono::sys_days today = std::max(parisDay(now), parisDay(series.back().at));
    auto next = series.begin();
    double price = next->price;
    const auto firstDay = std::max(parisDay(from), parisDay(series.front().at));
    for (auto day = firstDay; day <= today; day += std::chrono::days(1)) {
        // The day's last change wins, and a day without one repeats the previous price. A first
        // point older than `from` is consumed on the first day.
        for (; next != series.end() && parisDay(next->at) <= day; ++next) price = next->price;
        history.days.push_back({day, price});
    }

    const double current = history.days.back().price;
    const auto lower = std::ranges::find_if(history.days.rbegin(), history.days.rend(),
                                            [current](const DailyPrice& d) { return d.price < current; });
    // Counts back from today: for 1.60, 1.55, 1.58, 1.58 the search stops at 1.55, giving 2. With
    // no lower price, it is the number of all the days.
    const int days = static_cast<int>(lower - history.days.rbegin());
    if (days >= lowestForDaysShown) history.lowestForDays = days;
    return history;
}

}  // namespace daruvel
