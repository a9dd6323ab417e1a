#pragma once

#include "net/clock.hpp"
#include "net/transport.hpp"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace daruvel::test {

// A clock that only moves when a fake session sleeps; it remembers each sleep.
class FakeClock final : public Clock {
public:
    TimePoint now() const override { return now_; }
    void advanceTo(TimePoint when);

    std::vector<std::chrono::milliseconds> sleeps;

private:
    TimePoint now_{};
};

// Scripted HTTP: answers come from `respond`, and `choose` picks which pending request
// finishes next (the oldest by default). Time passes only when nothing can finish.
class FakeTransport final : public Transport {
public:
    using Outcome = std::variant<HttpResponse, TransportFailure>;

    explicit FakeTransport(std::shared_ptr<FakeClock> clock) : clock_(std::move(clock)) {}

    std::unique_ptr<TransportSession> openSession() override;

    std::function<Outcome(const std::string& url)> respond;
    // Index into the pending URLs, or nothing to hold them all until a pause ends.
    std::function<std::optional<std::size_t>(const std::vector<std::string>& pending)> choose;
    // Called before the clock moves to the end of a pause.
    std::function<void()> beforeSleep;

    std::vector<std::string> urls;  // every request started, in order
    int cancelled = 0;              // requests abandoned while pending

private:
    class Session;

    std::shared_ptr<FakeClock> clock_;
};

// {"total_count": total, "results": [records with these ids, each at a valid position]}
HttpResponse pageOf(std::int64_t total, const std::vector<std::int64_t>& ids);

// The "offset" parameter of a page URL.
std::int64_t offsetOf(const std::string& url);

}  // namespace daruvel::test
