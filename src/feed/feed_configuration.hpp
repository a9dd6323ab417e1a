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
    std::string userAgent = defaultUserAgent();

    static std::string defaultUserAgent();

    friend bool operator==(const FeedConfiguration&, const FeedConfiguration&) = default;
};

// Why a configuration was refused, in French.
struct ConfigurationError {
    std::string message;

    friend bool operator==(const ConfigurationError&, const ConfigurationError&) = default;
};

// Nothing when usable. The base URL must be https, or plain http to a loopback host.
std::optional<ConfigurationError> validate(const FeedConfiguration& configuration);

// DARUVEL_FEED_URL when set and not empty, otherwise the portal.
std::string feedUrlFromEnvironment();

}  // namespace daruvel
