#pragma once

#include "net/clock.hpp"

#include <chrono>
#include <optional>

namespace daruvel {

// When a shared public server may be asked again: at once while it answers, and after a
// refusal not before a pause that doubles with each refusal in a row (30 s, 1 min, … up to
// 1 h), as Overpass asks of its users after a 429.
class RequestBackoff {
public:
    static constexpr std::chrono::seconds firstPause{30};
    static constexpr std::chrono::seconds longestPause{3600};

    explicit RequestBackoff(const Clock& clock) : clock_(clock) {}

    bool mayAsk() const { return !notBefore_ || clock_.now() >= *notBefore_; }
    void refused();
    void answered();

private:
    const Clock& clock_;
    std::chrono::seconds pause_{0};
    std::optional<Clock::TimePoint> notBefore_;
};

}  // namespace daruvel
