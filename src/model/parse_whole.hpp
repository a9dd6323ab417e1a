#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace daruvel {

// `text` read whole as a Number with std::from_chars (C locale, no leading "+" or blank);
// absent when it is not one, does not fit, or is followed by anything. `options` are
// from_chars's own: a base for integers, a std::chars_format for floating point.
template <class Number, class... Options>
std::optional<Number> parseWhole(std::string_view text, Options... options)
{
    Number value{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, options...);
    if (error != std::errc{} || end != last) return std::nullopt;
    return value;
}

}  // namespace daruvel
