#include "storage/history_values.hpp"

#include "model/local_date_time.hpp"
#include "model/paris_calendar.hpp"

#include <charconv>
#include <chrono>
#include <cmath>

namespace daruvel {

std::optional<double> parseHistoryPrice(std::string_view valeur)
{
    double value = 0;
    const auto [end, error] = std::from_chars(valeur.data(), valeur.data() + valeur.size(), value,
                                              std::chars_format::fixed);
    if (error != std::errc() || end != valeur.data() + valeur.size()) return std::nullopt;
    if (!std::isfinite(value) || value <= 0) return std::nullopt;
    return value >= 100 ? value / 1000 : value;
}

ParisLocalTime::ParisLocalTime() : calendar_(makeParisCalendar())
{
    calendar_->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    calendar_->setSkippedWallTimeOption(UCAL_WALLTIME_LAST);
}

ParisLocalTime::ParisLocalTime(ParisLocalTime&&) noexcept = default;
ParisLocalTime& ParisLocalTime::operator=(ParisLocalTime&&) noexcept = default;
ParisLocalTime::~ParisLocalTime() = default;

std::optional<Timestamp> ParisLocalTime::parse(std::string_view text)
{
    const auto local = parseLocalDateTime(text, "T ");
    if (!local) return std::nullopt;

    calendar_->clear();
    // The calendar stays lenient, for the skipped hour's sake: the fields are checked above.
    calendar_->set(static_cast<int>(local->date.year()),
                   static_cast<int>(static_cast<unsigned>(local->date.month())) - 1,
                   static_cast<int>(static_cast<unsigned>(local->date.day())), local->hour,
                   local->minute, local->second);
    UErrorCode status = U_ZERO_ERROR;
    const UDate milliseconds = calendar_->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return Timestamp(std::chrono::milliseconds(static_cast<std::int64_t>(milliseconds)));
}

}  // namespace daruvel
