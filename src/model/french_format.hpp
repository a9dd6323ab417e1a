#pragma once

#include "model/timestamp.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace icu {
class Locale;
}

namespace daruvel {

// fr_FR, whatever the process locale; created once, then only read.
const icu::Locale& frenchLocale();

std::string formatPrice(double eurosPerLitre);        // "1,859 €" (plain space before €)
std::string formatPriceNumber(double eurosPerLitre);  // "1,859"
std::string formatEuros(double euros);                // "74,35 €" (CLDR spaces)
std::string formatDistance(double km);                // "999 m", "12,3 km"
std::string formatCentsDelta(double eurosPerLitre);   // "+1,2 cts", "−3,5 cts" (U+2212)
// "date inconnue" when absent, else "il y a 3 h" and the like, relative to now.
std::string formatRelativeDate(std::optional<Timestamp> date,
                               Timestamp now = std::chrono::system_clock::now());

// A number with exactly `fractionDigits` decimals in frenchLocale: "6,5".
std::string formatDecimal(double value, int fractionDigits);

// Each word's first letter upper case, the rest lower case, by fr_FR rules: "PARIS" → "Paris".
std::string capitalizeWords(std::string_view text);

}  // namespace daruvel
