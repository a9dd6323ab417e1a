#include "model/feed_date_time.hpp"

#include "model/internet_date_time.hpp"
#include "model/paris_calendar.hpp"

#include <chrono>

namespace daruvel {

namespace {

using namespace std::chrono;

bool labelledUtc(std::string_view text)
{
    return text.ends_with('Z') || text.ends_with("+00:00");
}

}  // namespace

std::optional<Timestamp> parseFeedDateTime(std::string_view text)
{
    // Read as UTC first: that checks the form, and its fields are the wall-clock digits.
    const auto asWritten = parseInternetDateTime(text);
    if (!asWritten || !labelledUtc(text)) return asWritten;

    const auto second = floor<seconds>(*asWritten);
    const auto day = floor<days>(second);
    const hh_mm_ss time{second - day};
    return parisInstant({year_month_day{day}, static_cast<int>(time.hours().count()),
                         static_cast<int>(time.minutes().count()),
                         static_cast<int>(time.seconds().count())});
}

std::string formatFeedDateTime(Timestamp instant)
{
    const LocalDateTime wallClock = parisWallClock(instant);
    // The same digits as UTC, with the portal's label in place of "Z".
    std::string text = formatInternetDateTime(sys_days{wallClock.date} + wallClock.timeOfDay());
    text.replace(text.size() - 1, 1, "+00:00");
    return text;
}

}  // namespace daruvel
