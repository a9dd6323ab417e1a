#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace daruvel {

// Decimal integer with an optional leading '+' or '-', ASCII digits only, nothing else.
std::optional<std::int64_t> parseSignedDecimal(std::string_view text);

}  // namespace daruvel
