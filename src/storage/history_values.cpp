#include "storage/history_values.hpp"

#include "model/paris_calendar.hpp"

#include <charconv>
#include <chrono>
#include <cmath>

namespace daruvel {
namespace {

// Exactly `digits` ASCII digits.
std::optional<int> number(std::string_view text, std::size_t offset, std::size_t digits)
{
    if (text.size() < offset + digits) return std::nullopt;
    int value = 0;
    for (char c : text.substr(offset, digits)) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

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
    // YYYY-MM-DD HH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' ||
        (text[10] != ' ' && text[10] != 'T') || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const auto year = number(text, 0, 4);
    const auto month = number(text, 5, 2);
    const auto day = number(text, 8, 2);
    const auto hour = number(text, 11, 2);
    const auto minute = number(text, 14, 2);
    const auto second = number(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // The calendar stays lenient, for the skipped hour's sake: the fields are checked here.
    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;

    calendar_->clear();
    calendar_->set(*year, *month - 1, *day, *hour, *minute, *second);
    UErrorCode status = U_ZERO_ERROR;
    const UDate milliseconds = calendar_->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return Timestamp(std::chrono::milliseconds(static_cast<std::int64_t>(milliseconds)));
}

}  // namespace daruvel
