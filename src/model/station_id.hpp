#pragma once

#include <cstdint>

namespace daruvel {

// The feed's station identifiers: 8 decimal digits, from 1.
inline constexpr std::int64_t minStationId = 1;
inline constexpr std::int64_t maxStationId = 99'999'999;

}  // namespace daruvel
