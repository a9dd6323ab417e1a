#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace daruvel {

// No answer the programs ask for is larger than this: a page of 100 real feed records is about
// 150 kB, 300 kB with the longest hours and service lists, and an address search a few kB. A
// larger body is not the server's, and is dropped before it fills the memory; with the 20
// pages of a feed query that bounds what one query holds to a few tens of megabytes.
inline constexpr std::size_t maxResponseBytes = 1024 * 1024;

// The limits of every request of one transport.
struct TransportOptions {
    // A request gives up after this long without receiving anything.
    std::chrono::milliseconds timeout{std::chrono::seconds(20)};
    // And after this long in all, redirects included, however it trickles in (never before
    // `timeout`). A feed search, all its attempts and pages together, ends by then too.
    // Unless given, three timeouts: room for a slow answer and its retries.
    std::chrono::milliseconds deadline{3 * timeout};
    std::string userAgent = defaultUserAgent();

    // "Daruvel/0.1.0 (+https://daruvel.org)": the project version and its web page, for every
    // request the programs make, the map's tiles included.
    static std::string defaultUserAgent();

    friend bool operator==(const TransportOptions&, const TransportOptions&) = default;
};

}  // namespace daruvel
