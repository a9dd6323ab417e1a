#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace daruvel {

// A date and wall-clock time with no zone, as the 19 characters "2024-05-13T06:41:00" spell
// it: a real calendar day, hours to 23, minutes and seconds to 59.
struct LocalDateTime {
    std::chrono::year_month_day date;
    int hour = 0;
    int minute = 0;
    int second = 0;

    std::chrono::seconds timeOfDay() const
    {
        return std::chrono::hours(hour) + std::chrono::minutes(minute) +
               std::chrono::seconds(second);
    }
};

// Absent unless `text` is exactly that form, with one of `separators` between date and time.
std::optional<LocalDateTime> parseLocalDateTime(std::string_view text,
                                                std::string_view separators = "T");

}  // namespace daruvel
