#include "feed/feed_date_time.hpp"

#include "model/internet_date_time.hpp"
#include "model/local_date_time.hpp"
#include "model/paris_calendar.hpp"

#include <algorithm>
#include <chrono>

namespace daruvel {

namespace {

using namespace std::chrono;

// The 19 characters of the date and time, before the zone.
constexpr std::size_t zoneAt = 19;

bool labelledUtc(std::string_view text)
{
    const std::string_view zone = text.substr(std::min(zoneAt, text.size()));
    return zone == "Z" || zone == "+00:00";
}

}  // namespace

std::optional<Timestamp> parseFeedDateTime(std::string_view text)
{
    if (!labelledUtc(text)) return parseInternetDateTime(text);
    // The digits are Paris wall-clock time.
    const auto wallClock = parseLocalDateTime(text.substr(0, zoneAt));
    return wallClock ? parisInstant(*wallClock) : std::nullopt;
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
