/*
 * Drives a group of page requests from the calling thread, in one loop that waits on the session
 * until a request finishes, a pause ends, the deadline passes or a stop wakes it. Each URL has a
 * slot that alternates between a running request and a pause until its page is decoded and handed
 * over. A slot that runs out of attempts or time ends the whole fetch, and requests still running
 * are cancelled before any such early return.
 */
#include "feed/page_fetcher.hpp"

#include "feed/feed_limits.hpp"

#include <algorithm>
#include <vector>

namespace daruvel {

namespace {

// One page's progress through its attempts.
struct Slot {
    // Points into the caller's URLs, which must outlive the fetch.
    const std::string* url = nullptr;
    int attempt = 0;
    // Set only while a request is running. A slot with neither a request nor a pause has delivered
    // its page.
    std::optional<RequestId> request;
    std::optional<Clock::TimePoint> resumeAt;  // set while pausing after a failure
    std::optional<FeedError> lastError;
};

// Transport failures, statuses outside 200 to 299 and undecodable bodies all become errors here,
// and fetch retries them alike.
Expected<StationPage, FeedError> interpret(TransportResult&& result)
{
    if (const auto* failure = std::get_if<TransportFailure>(&result.outcome))
        return FeedError::transport(*failure);
    auto& response = std::get<HttpResponse>(result.outcome);
    if (response.status < 200 || response.status > 299)
        return FeedError::badStatus(static_cast<int>(response.status));
    auto page = decodeStationPage(response.body, feedPageSize);
    if (!page) return FeedError::decoding(std::move(page).error());
    return std::move(page).value();
}

// The slot whose pause ends first, or end() when none is pausing.
std::vector<Slot>::iterator earliestPause(std::vector<Slot>& slots)
{
    const auto slot =
        std::min_element(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) {
            // A slot without a pause sorts after those with one. When none is pausing, min_element
            // still returns a slot, so the result is checked below.
            return a.resumeAt && (!b.resumeAt || *a.resumeAt < *b.resumeAt);
        });
    return slot != slots.end() && slot->resumeAt ? slot : slots.end();
}

}  // namespace

PageFetcher::PageFetcher(TransportSession& session, const Clock& clock,
                         Clock::TimePoint deadline, std::stop_token stop, FeedObserver* observer)
    : session_(session),
      clock_(clock),
      deadline_(deadline),
      stop_(std::move(stop)),
      observer_(observer)
{
}

std::optional<FeedError> PageFetcher::fetch(
    std::span<const std::string> urls,
    const std::function<void(std::size_t index, StationPage&&)>& onPage)
{
    if (urls.empty()) return std::nullopt;
    std::vector<Slot> slots(urls.size());
    for (std::size_t i = 0; i < urls.size(); ++i) slots[i].url = &urls[i];

    const auto abandonAll = [&] {
        for (auto& slot : slots)
            if (slot.request) session_.cancel(*slot.request);
    };
    const auto send = [&](Slot& slot) {
        slot.request = session_.start(*slot.url);
        if (observer_) observer_->requestStarted();
    };

    // Registered before the check below, so that a stop coming between the two still wakes the
    // wait.
    const std::stop_callback wakeOnStop(stop_, [this] { session_.wake(); });
    if (stop_.stop_requested()) return FeedError::cancellation();
    for (auto& slot : slots) send(slot);

    // Counts pages not yet delivered; a failed attempt leaves it unchanged.
    std::size_t remaining = slots.size();
    while (remaining > 0) {
        const auto paused = earliestPause(slots);
        // A pause is only ever set to end before the deadline, so its end can be used without
        // comparing the two.
        auto finished = session_.wait(paused != slots.end() ? *paused->resumeAt : deadline_);
        if (stop_.stop_requested()) {
            abandonAll();
            return FeedError::cancellation();
        }
        // A result in hand is still handled even if the deadline has just passed.
        if (!finished && clock_.now() >= deadline_) {
            abandonAll();
            return FeedError::transport(TransportFailure::timedOut);
        }
        if (finished) {
            const auto slot = std::find_if(slots.begin(), slots.end(), [&](const Slot& s) {
                return s.request == finished->request;
            });
            if (slot == slots.end()) continue;  // abandoned before it finished
            // Cleared first, so that abandonAll does not cancel a request that has already
            // finished.
            slot->request.reset();
            if (observer_)
                observer_->requestFinished(finished->bytesReceived, finished->connectionsOpened);
            auto page = interpret(std::move(*finished));
            if (page) {
                --remaining;
                if (observer_) observer_->pageReceived();
                onPage(static_cast<std::size_t>(slot - slots.begin()), std::move(page).value());
            } else {
                // The pauses are 400, 800 and 1200 ms. A second failure with 700 ms left gives up
                // at once, with its own error rather than a timeout.
                const auto resumeAt = clock_.now() + pauseStep * (slot->attempt + 1);
                if (resumeAt >= deadline_) {  // no time left for another attempt
                    abandonAll();
                    return std::move(page).error();
                }
                slot->lastError = std::move(page).error();
                slot->resumeAt = resumeAt;
            }
        }

        // Pauses that are over, earliest first, so that the first failure seen wins.
        const auto now = clock_.now();
        // Searched anew each round, since the slot just handled is no longer pausing.
        for (auto slot = earliestPause(slots); slot != slots.end() && *slot->resumeAt <= now;
             slot = earliestPause(slots)) {
            slot->resumeAt.reset();
            // The error of the third attempt is reported only after its 1200 ms pause, during
            // which other pages may still arrive.
            if (slot->attempt + 1 == attempts) {
                abandonAll();
                return std::move(slot->lastError);
            }
            ++slot->attempt;
            send(*slot);
        }
    }
    return std::nullopt;
}

}  // namespace daruvel
