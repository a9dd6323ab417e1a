#pragma once

#include "model/local_date_time.hpp"
#include "model/timestamp.hpp"

#include <unicode/calendar.h>

#include <memory>
#include <optional>

namespace daruvel {

// A fresh Gregorian calendar in Europe/Paris (the process's zone if ICU lacks that one).
// Calendars are not thread-safe to set, so each caller owns its own.
std::unique_ptr<icu::Calendar> makeParisCalendar();

// The instant of a Paris wall-clock time. In the hour repeated when clocks go back the first
// one counts; a time inside the spring gap moves forward by the gap's length (02:30 is 03:30).
// Absent when the instant does not fit a Timestamp.
std::optional<Timestamp> parisInstant(const LocalDateTime& wallClock);

// The Paris wall-clock time of an instant, to the second.
LocalDateTime parisWallClock(Timestamp instant);

}  // namespace daruvel
