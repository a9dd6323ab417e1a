/*
 * Reads clock texts into minutes, writes minutes back as French hours, and decides whether a
 * schedule is open. An instant first becomes a weekday and minute through ICU, which settles
 * daylight saving, so the decision itself only compares integers. It needs two days of the list:
 * the day before, for ranges still running after midnight, then the day itself.
 */
#include "model/week_schedule.hpp"

#include "model/signed_decimal.hpp"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <utility>

namespace daruvel {

namespace {

// 450 gives "07h30" and 1440 gives "24h00", so closing at the end of the day does not read as
// 00h00.
std::string clockText(int minutes)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02dh%02d", minutes / 60, minutes % 60);
    return text;
}

}  // namespace

std::optional<int> parseClockMinutes(std::string_view text)
{
    std::string_view pieces[2];
    std::size_t count = 0;
    std::size_t start = 0;
    // Runs one step past the last character so that the end of the text closes a piece as a
    // separator does. Empty pieces are dropped, and the scan stops at two: "07.00.00" reads as
    // "07.00", while "07." has one piece and fails.
    for (std::size_t i = 0; i <= text.size() && count < 2; ++i) {
        if (i == text.size() || text[i] == '.' || text[i] == ':' || text[i] == 'h') {
            if (i > start) pieces[count++] = text.substr(start, i - start);
            start = i + 1;
        }
    }
    if (count < 2) return std::nullopt;
    const auto hours = parseSignedDecimal(pieces[0]);
    const auto minutes = parseSignedDecimal(pieces[1]);
    if (!hours || !minutes) return std::nullopt;

    constexpr std::int64_t dayEnd = 1440;
    std::int64_t total = 0;
    // Anything that would overflow is far past the end of the day anyway.
    if (__builtin_mul_overflow(*hours, std::int64_t{60}, &total) ||
        __builtin_add_overflow(total, *minutes, &total)) {
        return static_cast<int>(dayEnd);
    }
    // "24.30" makes 1470 and is held to 1440. Both bounds are applied before the cast to int.
    if (total > dayEnd) return static_cast<int>(dayEnd);
    if (total < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(total);
}

std::string DaySchedule::hoursText() const
{
    if (closed) return "Fermé";
    if (ranges.empty()) return "Horaires non communiqués";
    std::string text;
    for (const MinuteRange& range : ranges) {
        if (!text.empty()) text += ", ";
        text += clockText(range.opening);
        text += " – ";
        text += clockText(range.closing);
    }
    return text;
}

ParisWeekTime ParisWeekTime::at(Timestamp instant)
{
    // One calendar per thread: ICU calendars are cheap to read but not thread-safe to set.
    thread_local const std::unique_ptr<icu::Calendar> calendar = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone("Europe/Paris"));
        // ICU answers an id it does not have with its unknown zone, not with null; the machine's
        // own zone then stands in.
        if (*zone == icu::TimeZone::getUnknown()) zone.reset(icu::TimeZone::createDefault());
        // The calendar takes ownership of the zone, hence the release.
        return std::unique_ptr<icu::Calendar>(
            new icu::GregorianCalendar(zone.release(), icu::Locale::getRoot(), status));
    }();

    UErrorCode status = U_ZERO_ERROR;
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch());
    calendar->setTime(static_cast<UDate>(millis.count()), status);
    const int calendarWeekday = calendar->get(UCAL_DAY_OF_WEEK, status);  // 1 = Sunday
    const int hour = calendar->get(UCAL_HOUR_OF_DAY, status);
    const int minute = calendar->get(UCAL_MINUTE, status);
    // ICU counts from Sunday = 1, so Wednesday's 4 becomes 3 and Sunday moves to 7.
    return {calendarWeekday == UCAL_SUNDAY ? 7 : calendarWeekday - 1, hour * 60 + minute};
}

WeekSchedule::WeekSchedule(std::vector<DaySchedule> days)
    : days_(std::make_shared<const std::vector<DaySchedule>>(std::move(days)))
{
}

const std::vector<DaySchedule>& WeekSchedule::days() const
{
    // A default-made schedule holds no list; this shared empty one lets callers take a reference
    // either way.
    static const std::vector<DaySchedule> none;
    return days_ ? *days_ : none;
}

std::optional<bool> WeekSchedule::isOpen(Timestamp at) const
{
    return isOpen(ParisWeekTime::at(at));
}

std::optional<bool> WeekSchedule::isOpen(ParisWeekTime at) const
{
    const std::vector<DaySchedule>& days = this->days();
    const auto dayNumbered = [&days](std::int64_t weekday) {
        return std::find_if(days.begin(), days.end(),
                            [&](const DaySchedule& d) { return d.weekday == weekday; });
    };
    // Monday looks back to Sunday, 7. This comes before the day's own checks because a night range
    // still counts when the new day is closed or not listed: with 22h00 – 06h00, minute 330 is
    // within the closing 360.
    const auto dayBefore = dayNumbered(at.weekday == 1 ? 7 : at.weekday - 1);
    if (dayBefore != days.end() && !dayBefore->closed) {
        for (const MinuteRange& range : dayBefore->ranges)
            if (range.pastMidnight() && at.minuteOfDay <= range.closing) return true;
    }

    const auto day = dayNumbered(at.weekday);
    if (day == days.end()) return std::nullopt;
    if (day->closed) return false;
    // A day listed without hours is unknown, not closed.
    if (day->ranges.empty()) return std::nullopt;
    for (const MinuteRange& range : day->ranges) {
        if (range.opening == range.closing) return true;  // 00h00 – 00h00: open all day
        // A range past midnight has no end on its own day: for 22h00 – 06h00, minute 1380 passes
        // on the opening 1320 alone.
        if (range.opening <= at.minuteOfDay &&
            (range.pastMidnight() || at.minuteOfDay <= range.closing))
            return true;
    }
    return false;
}

}  // namespace daruvel
