#pragma once

#include <chrono>

namespace daruvel {

// An absolute instant. Feed dates have whole seconds; clocks give more.
using Timestamp = std::chrono::system_clock::time_point;

}  // namespace daruvel
