#include "model/feed_date_time.hpp"

#include "model/internet_date_time.hpp"
#include "model/paris_calendar.hpp"

#include <chrono>

namespace daruvel {

namespace {

using namespace std::chrono;

// One calendar per thread: ICU calendars are not thread-safe to set, and decoding runs on
// several fetch threads at once.
icu::Calendar& parisCalendar()
{
    thread_local const std::unique_ptr<icu::Calendar> calendar = [] {
        auto made = makeParisCalendar();
        made->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
        made->setSkippedWallTimeOption(UCAL_WALLTIME_LAST);  // 02:30 in the gap is 03:30
        return made;
    }();
    return *calendar;
}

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
    const year_month_day date{day};
    const hh_mm_ss time{second - day};
    icu::Calendar& calendar = parisCalendar();
    calendar.clear();
    calendar.set(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())) - 1,
                 static_cast<int>(unsigned(date.day())), static_cast<int>(time.hours().count()),
                 static_cast<int>(time.minutes().count()),
                 static_cast<int>(time.seconds().count()));
    UErrorCode status = U_ZERO_ERROR;
    const UDate millis = calendar.getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    // Two hours at most from an instant that fits, but those two hours may not.
    const auto instant = sys_seconds{seconds{static_cast<std::int64_t>(millis / 1000)}};
    if (instant < time_point_cast<seconds>(Timestamp::min()) ||
        instant > time_point_cast<seconds>(Timestamp::max()))
        return std::nullopt;
    return time_point_cast<Timestamp::duration>(instant);
}

std::string formatFeedDateTime(Timestamp instant)
{
    icu::Calendar& calendar = parisCalendar();
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(
        static_cast<UDate>(
            duration_cast<milliseconds>(floor<seconds>(instant).time_since_epoch()).count()),
        status);
    const auto field = [&](UCalendarDateFields name) { return calendar.get(name, status); };
    const year_month_day date{year{field(UCAL_YEAR)},
                              month{static_cast<unsigned>(field(UCAL_MONTH) + 1)},
                              day{static_cast<unsigned>(field(UCAL_DATE))}};
    const sys_seconds wallClock = sys_days{date} + hours{field(UCAL_HOUR_OF_DAY)} +
                                  minutes{field(UCAL_MINUTE)} + seconds{field(UCAL_SECOND)};
    // The same digits as UTC, with the portal's label in place of "Z".
    std::string text = formatInternetDateTime(wallClock);
    text.replace(text.size() - 1, 1, "+00:00");
    return text;
}

}  // namespace daruvel
