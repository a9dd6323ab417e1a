#pragma once

#include "model/coordinate.hpp"
#include "model/timestamp.hpp"

#include <unicode/uversion.h>

#include <optional>
#include <string>
#include <string_view>

// `icu` is an alias of ICU's versioned namespace, so the declaration goes inside that one.
U_NAMESPACE_BEGIN
class Locale;
U_NAMESPACE_END

namespace daruvel {

// fr_FR, whatever the process or ICU default locale; created once, then only read.
const icu::Locale& frenchLocale();

// Numbers in frenchLocale: decimal comma, thousands grouped with U+202F, ties to even.
std::string formatPrice(double eurosPerLitre);        // "1,859 €" (plain space before €)
std::string formatPriceNumber(double eurosPerLitre);  // "1,859"
std::string formatEuros(double euros);                // "74,35\u00A0€", "1\u202F234,50\u00A0€"
std::string formatDistance(double km);                // "999 m", "12,3 km"
std::string formatCentsDelta(double eurosPerLitre);   // "+1,2 cts", "−3,5 cts" (U+2212)

// "date inconnue" when absent; else the largest non-zero calendar unit (Paris time) between
// now and date, short style: "il y a 3\u00A0h", "dans 5\u00A0min", "il y a 3 sem.".
// Less than a second apart reads "il y a 0\u00A0s".
std::string formatRelativeDate(std::optional<Timestamp> date,
                               Timestamp now = std::chrono::system_clock::now());

// Day, month and Paris time of an instant: "16/12 à 09:40".
std::string formatDayAndTime(Timestamp instant);

// A number with exactly `fractionDigits` decimals (clamped to 0…15) in frenchLocale: "6,5".
std::string formatDecimal(double value, int fractionDigits);

// A point to five decimals, latitude first: "48,85660 ; 2,35220".
std::string formatCoordinate(Coordinate point);

// Each word's first letter upper case, the rest lower case, by fr_FR rules: "PARIS" → "Paris",
// "SAINT-HERBLAIN" → "Saint-Herblain", "L'ISLE" → "L'isle" (an apostrophe does not split words).
std::string capitalizeWords(std::string_view text);

}  // namespace daruvel
