#pragma once

#include "model/timestamp.hpp"
#include "ranking/coordinate.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daruvel::cli {

// Readers for the CLI's own argument forms; absent when the text is not one.
std::optional<Coordinate> parseCoordinate(std::string_view text);             // "47.2184,-1.5536"
std::optional<std::vector<std::int64_t>> parseIdList(std::string_view text);  // "1,2,3"
std::optional<double> parseDecimal(std::string_view text);  // with a dot, whatever the locale

}  // namespace daruvel::cli
