#include "model/french_format.hpp"
#include "model/paris_calendar.hpp"

#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <array>
#include <utility>

namespace daruvel {

namespace {

UDate toUDate(Timestamp instant)
{
    return std::chrono::duration<double, std::milli>(instant.time_since_epoch()).count();
}

// The largest calendar unit first, as a platform relative formatter walks them.
constexpr std::array<std::pair<UCalendarDateFields, URelativeDateTimeUnit>, 7> units{{
    {UCAL_YEAR, UDAT_REL_UNIT_YEAR},
    {UCAL_MONTH, UDAT_REL_UNIT_MONTH},
    {UCAL_WEEK_OF_YEAR, UDAT_REL_UNIT_WEEK},
    {UCAL_DAY_OF_MONTH, UDAT_REL_UNIT_DAY},
    {UCAL_HOUR_OF_DAY, UDAT_REL_UNIT_HOUR},
    {UCAL_MINUTE, UDAT_REL_UNIT_MINUTE},
    {UCAL_SECOND, UDAT_REL_UNIT_SECOND},
}};

}  // namespace

std::string formatRelativeDate(std::optional<Timestamp> date, Timestamp now)
{
    if (!date) return "date inconnue";

    // The formatter is immutable and thread-safe once built.
    static const icu::RelativeDateTimeFormatter formatter = [] {
        UErrorCode status = U_ZERO_ERROR;
        return icu::RelativeDateTimeFormatter(frenchLocale(), nullptr, UDAT_STYLE_SHORT,
                                              UDISPCTX_CAPITALIZATION_NONE, status);
    }();

    // Each fieldDifference moves the calendar on by the whole units it counted, so the
    // remainder is left for the smaller units.
    const std::unique_ptr<icu::Calendar> calendar = makeParisCalendar();
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(toUDate(now), status);
    const UDate target = toUDate(*date);
    // Under a second apart: an age of zero, "il y a 0 s", rather than ICU's "dans 0 s".
    double offset = -0.0;
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const auto& [field, relativeUnit] : units) {
        const int32_t difference = calendar->fieldDifference(target, field, status);
        if (difference != 0) {
            offset = difference;
            unit = relativeUnit;
            break;
        }
    }

    icu::UnicodeString phrase;
    formatter.formatNumeric(offset, unit, phrase, status);
    std::string utf8;
    phrase.toUTF8String(utf8);
    return utf8;
}

}  // namespace daruvel
