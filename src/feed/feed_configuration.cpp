/*
 * Checks the feed's base URL against the URL policy, wrapping a refusal in a French message, and
 * reads that URL from the environment without checking it.
 */
#include "feed/feed_configuration.hpp"

#include "net/url_policy.hpp"

#include <cstdlib>

namespace daruvel {

std::optional<ConfigurationError> validate(const FeedConfiguration& configuration)
{
    const std::string& base = configuration.baseUrl;
    if (const auto why = urlRefusal(base))
        return ConfigurationError{"Adresse du serveur des prix refusée (" + base +
                                  ") : " + std::string(*why)};
    return std::nullopt;
}

std::string feedUrlFromEnvironment()
{
    const char* value = std::getenv("DARUVEL_FEED_URL");
    // An unset variable gives null, hence the test before `*value`.
    return value && *value ? std::string(value) : std::string(portalFeedUrl);
}

}  // namespace daruvel
