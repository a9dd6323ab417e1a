#pragma once

#include <cstdint>

namespace daruvel {

// What the map's status bar shows: the first case that applies, in this order. Before the
// first search (the start-up wait for a position) nothing has been looked for yet.
enum class StatusBarCase : std::uint8_t { waitingForPosition, loading, error, noStation, stats };

constexpr StatusBarCase statusBarCase(bool hasSearched, bool isLoading, bool hasError,
                                      bool hasStats)
{
    if (isLoading) return StatusBarCase::loading;
    if (hasError) return StatusBarCase::error;
    if (!hasSearched) return StatusBarCase::waitingForPosition;
    if (!hasStats) return StatusBarCase::noStation;
    return StatusBarCase::stats;
}

}  // namespace daruvel
