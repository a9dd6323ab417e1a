#pragma once

#include "feed/feed_error.hpp"
#include "feed/feed_observer.hpp"
#include "feed/feed_record.hpp"
#include "net/clock.hpp"
#include "net/transport.hpp"

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <string>

namespace daruvel {

// Fetches pages at once over one session, each with up to three attempts and growing pauses,
// every fetch of one fetcher ending by one deadline: a retry is made only when its pause ends
// before it, and what still runs then is abandoned as timed out.
class PageFetcher {
public:
    static constexpr int attempts = 3;
    // The pause after attempt n (from 0) is (n + 1) times this, the last attempt's included.
    static constexpr std::chrono::milliseconds pauseStep{400};

    PageFetcher(TransportSession& session, const Clock& clock, Clock::TimePoint deadline,
                std::stop_token stop, FeedObserver* observer);

    // Hands each decoded page to `onPage` with its URL's index, as it completes. On the first
    // failure the other requests are abandoned and that failure returned; a stop returns a
    // cancellation at once, the deadline a timeout.
    std::optional<FeedError> fetch(
        std::span<const std::string> urls,
        const std::function<void(std::size_t index, StationPage&&)>& onPage);

private:
    TransportSession& session_;
    const Clock& clock_;
    Clock::TimePoint deadline_;
    std::stop_token stop_;
    FeedObserver* observer_;
};

}  // namespace daruvel
