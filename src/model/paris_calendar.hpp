#pragma once

#include <unicode/calendar.h>

#include <memory>

namespace daruvel {

// A fresh Gregorian calendar in Europe/Paris (the process's zone if ICU lacks that one).
// Calendars are not thread-safe to set, so each caller owns its own.
std::unique_ptr<icu::Calendar> makeParisCalendar();

}  // namespace daruvel
