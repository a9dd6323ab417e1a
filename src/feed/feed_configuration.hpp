#pragma once

#include "net/transport_options.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace daruvel {

inline constexpr std::string_view portalFeedUrl =
    "https://data.economie.gouv.fr/api/explore/v2.1/catalog/datasets/"
    "prix-des-carburants-en-france-flux-instantane-v2/records";

// How the feed client reaches the portal. The transport's defaults are the feed's: 20 s without
// data, 60 s in all (a page of 100 real records is about 150 kB, 25 s at the 50 kbit/s of a
// weak mobile signal).
struct FeedConfiguration {
    std::string baseUrl{portalFeedUrl};
    TransportOptions transport;

    friend bool operator==(const FeedConfiguration&, const FeedConfiguration&) = default;
};

// Why a configuration was refused, in French.
struct ConfigurationError {
    std::string message;

    friend bool operator==(const ConfigurationError&, const ConfigurationError&) = default;
};

// Nothing when usable: the base URL keeps to the URL policy (see urlRefusal).
std::optional<ConfigurationError> validate(const FeedConfiguration& configuration);

// DARUVEL_FEED_URL when set and not empty, otherwise the portal.
std::string feedUrlFromEnvironment();

}  // namespace daruvel
