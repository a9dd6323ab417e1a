#pragma once

#include "model/timestamp.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daruvel {

// One opening period in minutes after midnight, both bounds inclusive, neither above 1440.
// A closing time earlier than the opening time runs past midnight: from the opening time to
// midnight that day, then from midnight to the closing time the next day. Equal bounds mean
// open all day.
struct MinuteRange {
    int opening = 0;
    int closing = 0;

    bool pastMidnight() const { return closing < opening; }

    friend bool operator==(const MinuteRange&, const MinuteRange&) = default;
};

// Weekday (1 = Monday … 7 = Sunday) and minute of the day of an instant, in Paris.
struct ParisWeekTime {
    int weekday = 1;
    int minuteOfDay = 0;

    static ParisWeekTime at(Timestamp instant);

    friend bool operator==(const ParisWeekTime&, const ParisWeekTime&) = default;
};

struct DaySchedule {
    std::int64_t weekday = 0;  // the feed's numbering; not range-checked
    std::string name;
    bool closed = false;
    std::vector<MinuteRange> ranges;

    // "Fermé", "Horaires non communiqués", or "08h00 – 12h00, 14h00 – 19h00".
    std::string hoursText() const;

    friend bool operator==(const DaySchedule&, const DaySchedule&) = default;
};

struct WeekSchedule {
    std::vector<DaySchedule> days;  // sorted by weekday (stable), never empty

    // true open, false closed, absent when the schedule cannot tell. The night period of the
    // day before counts too: at 05:30 on Wednesday, Tuesday's 22h00 – 06h00 says open.
    std::optional<bool> isOpen(Timestamp at) const;
    std::optional<bool> isOpen(ParisWeekTime at) const;

    friend bool operator==(const WeekSchedule&, const WeekSchedule&) = default;
};

// "07.00", "7h30", "19:45" → minutes after midnight, at most 1440.
std::optional<int> parseClockMinutes(std::string_view text);

}  // namespace daruvel
