#include "model/paris_calendar.hpp"

#include "model/french_format.hpp"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

namespace daruvel {

std::unique_ptr<icu::Calendar> makeParisCalendar()
{
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone("Europe/Paris"));
    if (*zone == icu::TimeZone::getUnknown()) zone.reset(icu::TimeZone::createDefault());
    UErrorCode status = U_ZERO_ERROR;
    return std::make_unique<icu::GregorianCalendar>(zone.release(), frenchLocale(), status);
}

}  // namespace daruvel
