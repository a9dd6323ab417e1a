#pragma once

#include "model/timestamp.hpp"

#include <optional>
#include <string_view>

namespace daruvel {

// A price of a history file in euros per litre: files before 2022 give thousandths
// ("1579"), later ones euros ("1.579"); no fuel has ever cost 100 € a litre, so a value
// from 100 up is thousandths. Absent unless a finite decimal number; whether it is a real
// price is PriceBand's call.
std::optional<double> parseHistoryPrice(std::string_view valeur);

// The history files' update times, Paris wall-clock "2023-03-26 03:00:00" (or with a "T"),
// as instants; the fraction of a second that files up to 2014 add
// ("2013-09-23 09:19:53.795804") is dropped. In the hour repeated when clocks go back, the first (summer-time) instant; a
// time skipped when they go forward reads as if the clocks had not yet changed.
std::optional<Timestamp> parseParisLocalTime(std::string_view text);

}  // namespace daruvel
