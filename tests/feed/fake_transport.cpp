/*
 * Plays the network and the clock for fetch tests, without sockets or real waiting. A session
 * queues started requests, and each wait either answers one through the owner's callbacks or moves
 * the fake clock to the deadline. Started URLs and cancellations are recorded on the transport,
 * and sleeps on the clock, so tests can inspect them afterwards. Two helpers build a page body and
 * read the offset back from a URL.
 */
#include "fake_transport.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace daruvel::test {

void FakeClock::advanceTo(TimePoint when)
{
    // The length must be taken before now_ changes; the cast drops any fraction of a millisecond.
    sleeps.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(when - now_));
    now_ = when;
}

class FakeTransport::Session final : public TransportSession {
public:
    Session(FakeTransport& owner, FakeClock& clock) : owner_(owner), clock_(clock) {}

    RequestId start(std::string url) override
    {
        owner_.urls.push_back(url);
        pending_.push_back({nextRequest_, std::move(url)});
        return nextRequest_++;
    }

    void cancel(RequestId request) override
    {
        // A request that has already finished is no longer in the list, so cancelling it erases
        // nothing and adds 0.
        const auto erased = std::erase_if(
            pending_, [request](const Pending& pending) { return pending.request == request; });
        owner_.cancelled += static_cast<int>(erased);
    }

    std::optional<TransportResult> wait(std::optional<Clock::TimePoint> deadline) override
    {
        // A wake is consumed by one wait and comes before any answer, even if it arrived before
        // the call.
        if (std::exchange(woken_, false)) return std::nullopt;
        if (const auto index = pick()) {
            // Removed before respond runs, so cancelling this request from that callback would
            // count nothing.
            Pending next = std::move(pending_[*index]);
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(*index));
            auto outcome = owner_.respond(next.url);
            const auto* response = std::get_if<HttpResponse>(&outcome);
            const auto bytes = response ? static_cast<std::int64_t>(response->body.size()) : 0;
            return TransportResult{next.request, std::move(outcome), bytes, 0};
        }
        // With nothing to finish and no deadline, throwing fails the test instead of hanging it.
        if (!deadline) throw std::logic_error("the fetch would wait forever");
        if (owner_.beforeSleep) owner_.beforeSleep();
        // beforeSleep may have called wake, in which case the clock must stay where it is.
        if (std::exchange(woken_, false)) return std::nullopt;
        clock_.advanceTo(*deadline);
        return std::nullopt;
    }

    void wake() override { woken_ = true; }

private:
    struct Pending {
        RequestId request;
        std::string url;
    };

    std::optional<std::size_t> pick() const
    {
        if (pending_.empty()) return std::nullopt;
        // start appends, so index 0 is the oldest request.
        if (!owner_.choose) return 0;
        std::vector<std::string> urls;
        for (const auto& pending : pending_) urls.push_back(pending.url);
        return owner_.choose(urls);
    }

    // Both are plain references, so the session must not outlive the transport or its clock.
    FakeTransport& owner_;
    FakeClock& clock_;
    std::vector<Pending> pending_;
    RequestId nextRequest_ = 1;
    bool woken_ = false;
};

std::unique_ptr<TransportSession> FakeTransport::openSession()
{
    return std::make_unique<Session>(*this, *clock_);
}

HttpResponse pageOf(std::int64_t total, const std::vector<std::int64_t>& ids)
{
    std::string body = R"({"total_count":)" + std::to_string(total) + R"(,"results":[)";
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) body += ',';
        body += R"({"id":)" + std::to_string(ids[i]) + R"(,"geom":{"lon":2.35,"lat":48.85}})";
    }
    body += "]}";
    return {200, body};
}

std::int64_t offsetOf(const std::string& url)
{
    // The last match counts, and 8 is the length of the marker: a URL ending in "&offset=300"
    // gives 300.
    const auto at = url.rfind("&offset=");
    if (at == std::string::npos) throw std::invalid_argument("no offset in " + url);
    return std::stoll(url.substr(at + 8));
}

}  // namespace daruvel::test
