/*
 * Writes doubles as the shortest text that reads back unchanged. The standard library supplies the
 * digits in scientific form; they are split into sign, digits and exponent, then laid out again in
 * fixed or exponent form according to magnitude.
 */
#include "ui/detail/coordinate_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace daruvel {

namespace {

// Magnitudes from which the fixed form gives way to the exponent form.
constexpr double smallestFixed = 1e-4;
constexpr double largestFixed = 1e16;

// Pads the exponent to two digits: "125" with -7 gives "1.25e-07", and "1" with 16 gives "1e+16".
std::string exponentForm(std::string_view digits, int exponent)
{
    std::string text(1, digits.front());
    if (digits.size() > 1) {
        text += '.';
        text += digits.substr(1);
    }
    text += exponent < 0 ? "e-" : "e+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
    return text;
}

// digits d1d2…dn times 10^(exponent − n + 1).
std::string fixedForm(std::string_view digits, int exponent)
{
    // Three cases by where the point falls: "125" with -3 gives "0.00125", "12" with 3 gives
    // "1200.0", and "488566" with 1 gives "48.8566".
    const int count = static_cast<int>(digits.size());
    if (exponent < 0)
        return "0." + std::string(std::size_t(-exponent - 1), '0') + std::string(digits);
    if (exponent + 1 >= count)
        return std::string(digits) + std::string(std::size_t(exponent + 1 - count), '0') + ".0";
    return std::string(digits.substr(0, std::size_t(exponent + 1))) + "." +
           std::string(digits.substr(std::size_t(exponent + 1)));
}

}  // namespace

std::string shortestDecimal(double value)
{
    // Infinities and NaN have no exponent to split, so they leave before the parsing below.
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    // Scientific is the one form of to_chars that always holds the shortest round-trip digits.
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, std::size_t(result.ptr - buffer));

    std::string sign;
    // Taking the sign from the text, not from a comparison with zero, keeps negative zero as
    // "-0.0".
    if (text.front() == '-') {
        sign = "-";
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    std::string digits(text.substr(0, e));
    if (digits.size() > 1) digits.erase(1, 1);  // the point after the first digit
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    // from_chars accepts a minus but not a plus, so a leading plus is skipped.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    const double magnitude = std::fabs(value);
    // Zero is named apart because it lies below the smallest fixed magnitude and would otherwise
    // come out as "0e+00".
    const bool fixed = magnitude == 0 || (magnitude >= smallestFixed && magnitude < largestFixed);
    return sign + (fixed ? fixedForm(digits, exponent) : exponentForm(digits, exponent));
}

std::string coordinateText(Coordinate coordinate)
{
    return shortestDecimal(coordinate.latitude) + "," + shortestDecimal(coordinate.longitude);
}

}  // namespace daruvel
