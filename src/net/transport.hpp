#pragma once

#include "net/clock.hpp"
#include "net/transport_failure.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace daruvel {

using RequestId = std::uint64_t;

struct HttpResponse {
    long status = 0;
    std::string body;

    friend bool operator==(const HttpResponse&, const HttpResponse&) = default;
};

// One finished GET: the server's answer or why there was none.
struct TransportResult {
    RequestId request = 0;
    std::variant<HttpResponse, TransportFailure> outcome;
    std::int64_t bytesReceived = 0;
    int connectionsOpened = 0;
};

// The requests of one query. Used from one thread, except wake().
class TransportSession {
public:
    virtual ~TransportSession() = default;  // abandons what is still running

    virtual RequestId start(std::string url) = 0;
    // Abandons a request; it will not be reported.
    virtual void cancel(RequestId request) = 0;
    // The next finished request, or nothing once the deadline has passed or wake() was called.
    virtual std::optional<TransportResult> wait(std::optional<Clock::TimePoint> deadline) = 0;
    // Makes the current or next wait() return at once. Callable from any thread.
    virtual void wake() = 0;
};

// Opens sessions; shared by every query of one client, from any thread.
class Transport {
public:
    virtual ~Transport() = default;
    virtual std::unique_ptr<TransportSession> openSession() = 0;
};

}  // namespace daruvel
