#pragma once

#include "model/timestamp.hpp"

#include <cstdint>
#include <memory>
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

// A week's opening hours, immutable once made: a copy shares the days of the original, so
// the many stations that publish the same hours hold one list between them, copied in a step.
class WeekSchedule {
public:
    WeekSchedule() = default;
    // Sorted by weekday (stable) and never empty, as the feed's and the database's readers
    // make them.
    explicit WeekSchedule(std::vector<DaySchedule> days);

    const std::vector<DaySchedule>& days() const;

    // true open, false closed, absent when the schedule cannot tell. The night period of the
    // day before counts too: at 05:30 on Wednesday, Tuesday's 22h00 – 06h00 says open.
    std::optional<bool> isOpen(Timestamp at) const;
    std::optional<bool> isOpen(ParisWeekTime at) const;

    friend bool operator==(const WeekSchedule& a, const WeekSchedule& b)
    {
        return a.days_ == b.days_ || a.days() == b.days();
    }

private:
    std::shared_ptr<const std::vector<DaySchedule>> days_;
};

// "07.00", "7h30", "19:45" → minutes after midnight, at most 1440.
std::optional<int> parseClockMinutes(std::string_view text);

}  // namespace daruvel
