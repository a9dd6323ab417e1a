#pragma once

#include <cstdint>

namespace daruvel {

// What the map's status bar shows: the first case that applies, in this order.
enum class StatusBarCase : std::uint8_t { loading, error, noStation, stats };

constexpr StatusBarCase statusBarCase(bool isLoading, bool hasError, bool hasStats)
{
    if (isLoading) return StatusBarCase::loading;
    if (hasError) return StatusBarCase::error;
    if (!hasStats) return StatusBarCase::noStation;
    return StatusBarCase::stats;
}

}  // namespace daruvel
