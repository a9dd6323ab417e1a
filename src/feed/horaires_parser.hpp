#pragma once

#include "model/week_schedule.hpp"

#include <optional>
#include <string_view>

namespace daruvel {

// The feed's "horaires" text, a JSON document of day objects; absent when missing, malformed
// or without a usable day.
std::optional<WeekSchedule> parseHoraires(std::optional<std::string_view> text);

}  // namespace daruvel
