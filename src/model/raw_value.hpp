#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace daruvel {

// The one of `values` whose rawValue() is exactly `raw`, case-sensitive; the reading of an
// identifier from the command line or a stored file.
template <typename Enum, std::size_t count>
constexpr std::optional<Enum> fromRawValue(const std::array<Enum, count>& values,
                                           std::string_view raw)
{
    for (const Enum value : values) {
        if (rawValue(value) == raw) return value;
    }
    return std::nullopt;
}

}  // namespace daruvel
