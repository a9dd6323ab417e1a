#include "model/paris_calendar.hpp"

#include "model/french_format.hpp"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <limits>

namespace daruvel {

namespace {

using namespace std::chrono;

// One calendar per thread: ICU calendars are not thread-safe to set, and decoding runs on
// several fetch threads at once.
icu::Calendar& threadParisCalendar()
{
    thread_local const std::unique_ptr<icu::Calendar> calendar = [] {
        auto made = makeParisCalendar();
        made->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
        made->setSkippedWallTimeOption(UCAL_WALLTIME_LAST);
        return made;
    }();
    return *calendar;
}

}  // namespace

std::unique_ptr<icu::Calendar> makeParisCalendar()
{
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone("Europe/Paris"));
    if (*zone == icu::TimeZone::getUnknown()) zone.reset(icu::TimeZone::createDefault());
    UErrorCode status = U_ZERO_ERROR;
    return std::make_unique<icu::GregorianCalendar>(zone.release(), frenchLocale(), status);
}

namespace {

// The instant ICU gives a wall-clock time, to the second.
std::optional<sys_seconds> calendarInstant(const LocalDateTime& wallClock)
{
    icu::Calendar& calendar = threadParisCalendar();
    calendar.clear();
    // The calendar stays lenient, for the skipped hour's sake: LocalDateTime holds real fields.
    calendar.set(static_cast<int>(wallClock.date.year()),
                 static_cast<int>(static_cast<unsigned>(wallClock.date.month())) - 1,
                 static_cast<int>(static_cast<unsigned>(wallClock.date.day())), wallClock.hour,
                 wallClock.minute, wallClock.second);
    UErrorCode status = U_ZERO_ERROR;
    const UDate millis = calendar.getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return sys_seconds{seconds{static_cast<std::int64_t>(millis / 1000)}};
}

// How far Paris runs ahead of UTC throughout a wall-clock day; absent when the offset changes
// within it, as on the two days a year the clocks change. Paris never changed twice in a day,
// which the test of the day's two ends would miss; the process's zone, used when ICU lacks
// Paris, is taken to hold to that too.
std::optional<seconds> wholeDayOffset(const LocalDateTime& dayStart, sys_seconds asUtc)
{
    LocalDateTime dayEnd = dayStart;
    dayEnd.hour = 23;
    dayEnd.minute = 59;
    dayEnd.second = 59;
    const auto first = calendarInstant(dayStart);
    const auto last = calendarInstant(dayEnd);
    if (!first || !last || *last - *first != days(1) - seconds(1)) return std::nullopt;
    return asUtc - *first;
}

// The offsets of the days seen last, two calendar calls for a whole day: a feed answer's
// dates fall in a few dozen days, and ICU's conversion costs thousands of instructions.
std::optional<seconds> cachedDayOffset(const LocalDateTime& wallClock, sys_days dayAsUtc)
{
    struct Entry {
        std::int64_t day = std::numeric_limits<std::int64_t>::min();
        std::optional<seconds> offset;
    };
    thread_local std::array<Entry, 512> entries;
    const std::int64_t day = dayAsUtc.time_since_epoch().count();
    Entry& entry = entries[static_cast<std::size_t>(day) % entries.size()];
    if (entry.day != day) entry = {day, wholeDayOffset({wallClock.date, 0, 0, 0}, dayAsUtc)};
    return entry.offset;
}

}  // namespace

std::optional<Timestamp> parisInstant(const LocalDateTime& wallClock)
{
    const sys_days dayAsUtc{wallClock.date};
    const sys_seconds asUtc = dayAsUtc + wallClock.timeOfDay();
    std::optional<sys_seconds> instant;
    if (const auto offset = cachedDayOffset(wallClock, dayAsUtc))
        instant = asUtc - *offset;
    else
        instant = calendarInstant(wallClock);
    if (!instant) return std::nullopt;
    // Two hours at most from a wall-clock time that fits, but those two hours may not.
    if (*instant < time_point_cast<seconds>(Timestamp::min()) ||
        *instant > time_point_cast<seconds>(Timestamp::max()))
        return std::nullopt;
    return time_point_cast<Timestamp::duration>(*instant);
}

LocalDateTime parisWallClock(Timestamp instant)
{
    icu::Calendar& calendar = threadParisCalendar();
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(
        static_cast<UDate>(
            duration_cast<milliseconds>(floor<seconds>(instant).time_since_epoch()).count()),
        status);
    const auto field = [&](UCalendarDateFields name) { return calendar.get(name, status); };
    return {year_month_day{year{field(UCAL_YEAR)},
                           month{static_cast<unsigned>(field(UCAL_MONTH) + 1)},
                           day{static_cast<unsigned>(field(UCAL_DATE))}},
            field(UCAL_HOUR_OF_DAY), field(UCAL_MINUTE), field(UCAL_SECOND)};
}

}  // namespace daruvel
