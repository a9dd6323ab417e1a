#pragma once

#include "net/transport.hpp"
#include "net/transport_options.hpp"

#include <cstddef>
#include <memory>

namespace daruvel {

// HTTP over libcurl, the one place that sets TLS, redirects, proxies and size limits for every
// request the programs make: https with certificate checks, or clear text to this machine
// only (see urlRefusal); redirects followed by hand, three at most, each checked like the
// first URL (see mayRedirect); answers of at most maxResponseBytes.
//
// One thread of its own drives one multi handle for every query, so connections (HTTP/2
// multiplexed when the server offers it), DNS and TLS sessions are reused across pages and
// queries, and no curl handle is ever touched by two threads. Queries hand it requests and
// wait for their results on their own thread. curl keeps no HTTP cache, so every request
// reaches the server.
class CurlTransport final : public Transport {
public:
    explicit CurlTransport(const TransportOptions& options);
    ~CurlTransport() override;

    std::unique_ptr<TransportSession> openSession() override;

    // Easy handles the loop holds right now: every one is freed when its query ends.
    std::size_t transfersInFlight() const;

private:
    class Loop;
    class Session;

    std::shared_ptr<Loop> loop_;
};

}  // namespace daruvel
