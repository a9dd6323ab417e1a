/*
 * Refusals in a row pause requests for 30 s, 60 s and so on, 1920 s being followed by the 3600 s
 * cap; an answer clears the pause.
 */
#include "names/request_backoff.hpp"

#include <algorithm>

namespace daruvel {

void RequestBackoff::refused()
{
    pause_ = pause_ == std::chrono::seconds(0) ? firstPause : std::min(pause_ * 2, longestPause);
    notBefore_ = clock_.now() + pause_;
}

void RequestBackoff::answered()
{
    pause_ = std::chrono::seconds(0);
    notBefore_.reset();
}

}  // namespace daruvel
