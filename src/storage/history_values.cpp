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

std::optional<Timestamp> parseParisLocalTime(std::string_view text)
{
    const auto local = parseLocalDateTime(text, "T ");
    if (!local) return std::nullopt;
    return parisInstant(*local);
}

}  // namespace daruvel
