#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace daruvel {

inline constexpr std::string_view portalFeedUrl =
    "https://data.economie.gouv.fr/api/explore/v2.1/catalog/datasets/"
    "prix-des-carburants-en-france-flux-instantane-v2/records";

// How the feed client reaches the portal.
struct FeedConfiguration {
    std::string baseUrl{portalFeedUrl};
    // A request gives up after this long without receiving anything.
    std::chrono::milliseconds timeout{std::chrono::seconds(20)};
    // And after this long in all, however it trickles in (never before `timeout`): a page of
    // 100 real records is about 150 kB, 25 s at the 50 kbit/s of a weak mobile signal.
    std::chrono::milliseconds deadline{std::chrono::seconds(60)};
    std::string userAgent = defaultUserAgent();

    static std::string defaultUserAgent();

    friend bool operator==(const FeedConfiguration&, const FeedConfiguration&) = default;
};

// Why a configuration was refused, in French.
struct ConfigurationError {
    std::string message;

    friend bool operator==(const ConfigurationError&, const ConfigurationError&) = default;
};

// Nothing when usable. The base URL must be https, or plain http to a loopback host, and
// carry no fragment (it may carry a query of its own).
std::optional<ConfigurationError> validate(const FeedConfiguration& configuration);

// Why no request may go to this address, in French; nothing when one may. The same rule
// holds for every server the program talks to.
std::optional<std::string> urlRefusal(const std::string& url);

// Whether a request to `from` may follow a redirect to `to`: to https, or plain http to a
// loopback host, and never from https down to http.
bool mayRedirect(const std::string& from, const std::string& to);

// DARUVEL_FEED_URL when set and not empty, otherwise the portal.
std::string feedUrlFromEnvironment();

}  // namespace daruvel
