/*
 * Runs HTTP GETs on one background thread and hands their results to the threads that asked. A
 * session counts each request in its channel, then queues a command for the loop and wakes it. The
 * loop applies commands in order, lets curl work, follows permitted redirects and pushes results
 * into the channel, where the session's wait() picks them up. The channel's mutex guards what the
 * two sides share, while the session's set of live requests belongs to its own thread and hides
 * results of cancelled ones. Closing a session cancels its requests and blocks until the channel's
 * count is back to zero.
 */
#include "net/curl_transport.hpp"

#include "net/curl_handles.hpp"
#include "net/url_policy.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace daruvel {

namespace {

// What one session and the loop thread share.
struct Channel {
    // Guards the three fields below, which the session's threads and the loop thread both touch.
    std::mutex mutex;
    // Notified on each finish and each wake(); both wait() and the session's destructor sleep on
    // it, hence notify_all.
    std::condition_variable changed;
    std::deque<TransportResult> finished;
    std::size_t active = 0;  // requests handed to the loop and not yet finished or dropped
    // Stays set until a wait() consumes it, so a wake() that comes between two waits is not lost.
    bool woken = false;
};

// The channel's `active` already counts this request when the command is queued, so each path that
// ends it must call finish() once.
struct Start {
    std::shared_ptr<Channel> channel;
    RequestId request;
    std::string url;
};

// Drops one request of the channel, or all of them.
struct Cancel {
    // Compared by address only, to pick out the session's transfers.
    std::shared_ptr<const Channel> channel;
    std::optional<RequestId> request;
};

using Command = std::variant<Start, Cancel>;

struct Transfer {
    CurlEasy easy;
    std::shared_ptr<Channel> channel;
    RequestId request = 0;
    std::string url;  // the one asked for, then each redirect's
    int redirects = 0;
    // Set once when the request starts; redirects share it instead of getting a fresh allowance.
    std::chrono::steady_clock::time_point deadline;
    std::string body;
};

// A server that moved still answers, a few hops away.
constexpr int maxRedirects = 3;

// Where a finished transfer is sent on, if it is a redirect curl left to us.
std::optional<std::string> redirectOf(const Transfer& transfer, CURLcode code)
{
    // With automatic following off, curl gives the target it would have gone to, already made
    // absolute. A 304 without a Location leaves `location` null and counts as an ordinary answer.
    // The text belongs to the easy handle, so it is copied before the handle is reused.
    long status = 0;
    char* location = nullptr;
    if (code != CURLE_OK) return std::nullopt;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_REDIRECT_URL, &location);
    if (status / 100 != 3 || location == nullptr) return std::nullopt;
    return std::string(location);
}

// Connection, low-speed and overall time limits all arrive as CURLE_OPERATION_TIMEDOUT. A body
// that appendBody cuts off arrives as a write error and falls to `other`.
TransportFailure failureOf(CURLcode code)
{
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            return TransportFailure::cannotConnect;
        case CURLE_OPERATION_TIMEDOUT:
            return TransportFailure::timedOut;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_USE_SSL_FAILED:
            return TransportFailure::tls;
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_PARTIAL_FILE:
        case CURLE_GOT_NOTHING:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
            return TransportFailure::connectionLost;
        default:
            return TransportFailure::other;
    }
}

// Anything but the size handed in makes curl abandon the transfer.
std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* transfer)
{
    std::string& body = static_cast<Transfer*>(transfer)->body;
    // A body of exactly maxResponseBytes passes, one byte more does not. The size is that of the
    // decoded data, so a small compressed answer that expands too far is stopped as well.
    if (body.size() + size * count > maxResponseBytes) return 0;
    body.append(data, size * count);
    return size * count;
}

// Ends one request for its session: with a result to report, or with nothing when it was dropped.
// Count and result change under the same lock, so a session that sees `active` at zero also finds
// every result queued.
void finish(Channel& channel, std::optional<TransportResult> result)
{
    {
        const std::lock_guard lock(channel.mutex);
        if (result) channel.finished.push_back(std::move(*result));
        --channel.active;
    }
    channel.changed.notify_all();
}

}  // namespace

class CurlTransport::Loop {
public:
    // The total limit is raised to the timeout when it is shorter: a 20 s timeout with a 10 s
    // deadline gives 20 s. The thread starts last, once the handles it uses are checked and set
    // up.
    explicit Loop(const TransportOptions& options)
        : userAgent_(options.userAgent),
          timeout_(options.timeout),
          deadline_(std::max(options.deadline, options.timeout)),
          multi_(curl_multi_init()),
          tlsSessions_(curl_share_init())
    {
        if (!multi_ || !tlsSessions_) throw std::bad_alloc();
        curl_multi_setopt(multi_.get(), CURLMOPT_PIPELINING, CURLPIPE_MULTIPLEX);
        // The multi handle pools connections and DNS answers; TLS sessions need a share.
        // Only the loop thread uses it, so it needs no lock callbacks.
        curl_share_setopt(tlsSessions_.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
    }

    // Without the wake-up, the join could last until the current poll ends, up to a second.
    ~Loop()
    {
        thread_.request_stop();
        curl_multi_wakeup(multi_.get());
        thread_.join();
    }

    std::size_t transfersInFlight() const { return transfersInFlight_.load(); }

    void submit(Command command)
    {
        {
            const std::lock_guard lock(mutex_);
            commands_.push_back(std::move(command));
        }
        // curl_multi_wakeup is the one multi call that libcurl allows from another thread. The
        // command is queued first, so the woken loop finds it; a wake-up sent while the loop is
        // not polling makes its next poll return at once.
        curl_multi_wakeup(multi_.get());
    }

private:
    using Transfers = std::unordered_map<CURL*, std::unique_ptr<Transfer>>;

    void run(const std::stop_token& stop)
    {
        // Local to the loop thread, so it needs no lock.
        Transfers transfers;
        while (!stop.stop_requested()) {
            std::vector<Command> commands;
            {
                const std::lock_guard lock(mutex_);
                // Taking the whole batch at once keeps the lock short: submit() never waits for
                // curl's work.
                commands.swap(commands_);
            }
            for (auto& command : commands) apply(std::move(command), transfers);

            int running = 0;
            curl_multi_perform(multi_.get(), &running);
            int queued = 0;
            // The message does not survive the removal of its handle from the multi handle, so its
            // result is read before follow() or drop().
            while (CURLMsg* message = curl_multi_info_read(multi_.get(), &queued)) {
                if (message->msg != CURLMSG_DONE) continue;
                const auto done = transfers.find(message->easy_handle);
                Transfer& transfer = *done->second;
                const auto redirect = redirectOf(transfer, message->data.result);
                // With three hops already followed, a fourth redirect goes to complete() and is
                // reported as a plain answer with its 3xx status.
                if (redirect && transfer.redirects < maxRedirects) {
                    if (mayRedirect(transfer.url, *redirect)) {
                        follow(transfer, *redirect);
                        // The transfer runs again under the same handle, so it stays in the map
                        // and its request stays active.
                        continue;
                    }
                    finish(*transfer.channel,
                           TransportResult{transfer.request, TransportFailure::redirectRefused});
                } else {
                    complete(transfer, message->data.result);  // a last redirect is its status
                }
                drop(done, transfers);
            }
            curl_multi_poll(multi_.get(), nullptr, 0, pollMilliseconds, nullptr);
        }
        // Easy handles must leave the multi handle before it is cleaned up, which happens after
        // this thread has been joined.
        while (!transfers.empty()) {
            finish(*transfers.begin()->second->channel, std::nullopt);
            drop(transfers.begin(), transfers);
        }
    }

    // Runs on the loop thread. A start either enters the map or is finished at once with a
    // failure; a cancel that matches nothing, because the transfer has already ended, does
    // nothing.
    void apply(Command&& command, Transfers& transfers)
    {
        if (auto* start = std::get_if<Start>(&command)) {
            auto transfer = std::make_unique<Transfer>();
            transfer->easy.reset(curl_easy_init());
            transfer->channel = std::move(start->channel);
            transfer->request = start->request;
            if (!transfer->easy) {
                finish(*transfer->channel,
                       TransportResult{transfer->request, TransportFailure::other});
                return;
            }
            // Clear text never leaves the machine, whoever built the URL.
            if (urlRefusal(start->url)) {
                finish(*transfer->channel,
                       TransportResult{transfer->request, TransportFailure::tls});
                return;
            }
            transfer->url = std::move(start->url);
            transfer->deadline = std::chrono::steady_clock::now() + deadline_;
            configure(*transfer);
            // Read before the transfer moves into the map, where the raw handle is the key that
            // curl's messages are matched with.
            CURL* easy = transfer->easy.get();
            transfers.emplace(easy, std::move(transfer));
            ++transfersInFlight_;
            curl_multi_add_handle(multi_.get(), easy);
            return;
        }
        const auto& cancel = std::get<Cancel>(command);
        for (auto it = transfers.begin(); it != transfers.end();) {
            const Transfer& transfer = *it->second;
            const bool matches = transfer.channel == cancel.channel &&
                                 (!cancel.request || *cancel.request == transfer.request);
            if (!matches) {
                ++it;
                continue;
            }
            // finish() comes first because drop() destroys the transfer that holds the channel
            // reference.
            finish(*transfer.channel, std::nullopt);
            it = drop(it, transfers);
        }
    }

    // Sets what holds for the whole request; follow() later changes only the URL and the remaining
    // time.
    void configure(Transfer& transfer) const
    {
        CURL* easy = transfer.easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent_.c_str());
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // every encoding curl decodes
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_2TLS);
        curl_easy_setopt(easy, CURLOPT_PIPEWAIT, 1L);  // share an HTTP/2 connection
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_SHARE, tlsSessions_.get());
        // Redirects are followed by hand, each checked like the first URL.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        // Clear text to this machine stays on it, whatever http_proxy says.
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
        // Give up after the timeout without data, however long a slow transfer takes overall.
        const auto seconds = std::max<long>(
            1, static_cast<long>(std::chrono::ceil<std::chrono::seconds>(timeout_).count()));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout_.count()));
        // Under 1 byte per second on average for `seconds` ends the transfer. curl counts this in
        // whole seconds and takes 0 as no check, so a 1500 ms timeout becomes 2 s and 200 ms
        // becomes 1 s.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, seconds);
        setRemainingTime(transfer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
        // The address stays valid because the map owns each transfer through a pointer: a rehash
        // moves the pointer, not the transfer.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    }

    // However slowly the bytes come, redirects included, the request ends at its deadline.
    static void setRemainingTime(Transfer& transfer)
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            transfer.deadline - std::chrono::steady_clock::now());
        // Zero would mean no limit to curl, so a deadline already passed becomes 1 ms. With 60 s
        // in all and 25 s spent before a redirect, the next hop gets 35000 ms.
        curl_easy_setopt(transfer.easy.get(), CURLOPT_TIMEOUT_MS,
                         std::max<long>(1, static_cast<long>(left.count())));
    }

    // curl starts an easy handle afresh only when it is removed and added again. The body of the
    // redirect answer is cleared so that it neither precedes the real one nor counts towards its
    // size limit.
    void follow(Transfer& transfer, std::string url)
    {
        CURL* easy = transfer.easy.get();
        curl_multi_remove_handle(multi_.get(), easy);
        transfer.url = std::move(url);
        transfer.body.clear();
        ++transfer.redirects;
        curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
        setRemainingTime(transfer);
        curl_multi_add_handle(multi_.get(), easy);
    }

    // An HTTP error status is still an answer here; only a curl error becomes a failure.
    static void complete(Transfer& transfer, CURLcode code)
    {
        CURL* easy = transfer.easy.get();
        TransportResult result{transfer.request, TransportFailure::other};
        long connects = 0;
        curl_easy_getinfo(easy, CURLINFO_NUM_CONNECTS, &connects);
        result.connectionsOpened = static_cast<int>(connects);
        // Counted before the body is moved into the outcome.
        result.bytesReceived = static_cast<std::int64_t>(transfer.body.size());
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            result.outcome = HttpResponse{status, std::move(transfer.body)};
        } else {
            result.outcome = failureOf(code);
        }
        finish(*transfer.channel, std::move(result));
    }

    // The handle leaves the multi handle before erase() frees it. Returns the next transfer, so
    // callers can go on iterating.
    Transfers::iterator drop(Transfers::iterator it, Transfers& transfers)
    {
        curl_multi_remove_handle(multi_.get(), it->first);
        --transfersInFlight_;
        return transfers.erase(it);
    }

    // A bound on each wait, in case a wake-up is ever missed.
    static constexpr int pollMilliseconds = 1000;

    const std::string userAgent_;
    const std::chrono::milliseconds timeout_;
    const std::chrono::milliseconds deadline_;
    // Declared before the handles, so that libcurl is initialised before they are created and
    // cleaned up after they are freed.
    CurlGlobal global_;
    CurlMulti multi_;
    CurlShare tlsSessions_;
    std::mutex mutex_;
    std::vector<Command> commands_;
    // Changed by the loop thread and read from others, hence atomic.
    std::atomic<std::size_t> transfersInFlight_{0};
    std::jthread thread_;  // last: it uses everything above
};

class CurlTransport::Session final : public TransportSession {
public:
    explicit Session(std::shared_ptr<Loop> loop) : loop_(std::move(loop)) {}

    ~Session() override
    {
        // Wait for the loop to let go of every transfer, so that none outlives its query.
        loop_->submit(Cancel{channel_, std::nullopt});
        std::unique_lock lock(channel_->mutex);
        channel_->changed.wait(lock, [this] { return channel_->active == 0; });
    }

    RequestId start(std::string url) override
    {
        const RequestId request = nextRequest_++;
        {
            const std::lock_guard lock(channel_->mutex);
            // Counted before the command is queued: the loop could otherwise finish the request
            // first and take the unsigned count below zero.
            ++channel_->active;
        }
        live_.insert(request);
        loop_->submit(Start{channel_, request, std::move(url)});
        return request;
    }

    void cancel(RequestId request) override
    {
        // A request already reported or cancelled needs no command. Otherwise it leaves `live_` at
        // once, so a result that is already queued, or arrives before the loop sees the cancel, is
        // skipped by wait().
        if (live_.erase(request) == 0) return;
        loop_->submit(Cancel{channel_, request});
    }

    // Queued results come before a wake-up and before the deadline, so one that is ready is
    // returned even when the deadline has passed. The `woken` flag then stays set for a later
    // call. Spurious wake-ups just go round the loop.
    std::optional<TransportResult> wait(std::optional<Clock::TimePoint> deadline) override
    {
        std::unique_lock lock(channel_->mutex);
        while (true) {
            auto& finished = channel_->finished;
            while (!finished.empty()) {
                TransportResult result = std::move(finished.front());
                finished.pop_front();
                if (live_.erase(result.request) == 1) return result;
            }
            if (channel_->woken) {
                channel_->woken = false;
                return std::nullopt;
            }
            if (!deadline) {
                channel_->changed.wait(lock);
            } else if (channel_->changed.wait_until(lock, *deadline) == std::cv_status::timeout) {
                return std::nullopt;
            }
        }
    }

    // Touches only the channel, never `live_`, which is why other threads may call it.
    void wake() override
    {
        {
            const std::lock_guard lock(channel_->mutex);
            channel_->woken = true;
        }
        channel_->changed.notify_all();
    }

private:
    std::shared_ptr<Loop> loop_;
    std::shared_ptr<Channel> channel_ = std::make_shared<Channel>();
    std::unordered_set<RequestId> live_;  // started, neither reported nor cancelled
    RequestId nextRequest_ = 1;
};

CurlTransport::CurlTransport(const TransportOptions& options)
    : loop_(std::make_shared<Loop>(options))
{
}

// Gives up only this object's share of the loop: a session still open keeps the thread running
// until it closes too.
CurlTransport::~CurlTransport() = default;

std::unique_ptr<TransportSession> CurlTransport::openSession()
{
    return std::make_unique<Session>(loop_);
}

std::size_t CurlTransport::transfersInFlight() const
{
    return loop_->transfersInFlight();
}

}  // namespace daruvel
