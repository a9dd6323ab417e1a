/*
 * Covers where the price feed is read from and what the user is told when reading fails. A base
 * URL must get the same verdict from validate and from FuelAPI::create. The portal is the default,
 * replaced by DARUVEL_FEED_URL when that is set and not empty.
 */
#include "feed/feed_configuration.hpp"

#include "feed/feed_error.hpp"
#include "feed/fuel_api.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace daruvel {
namespace {

TEST(FeedConfigurationTest, RefusesWhatTheUrlPolicyRefusesNamingTheUrl)
{
    // Plain http passes for the loopback address but not for example.org, and https is refused
    // once the URL carries a fragment.
    const struct {
        std::string url;
        bool accepted;
    } cases[] = {
        {std::string(portalFeedUrl), true},
        {"http://127.0.0.1:8080/records", true},
        {"http://example.org/records", false},
        {"https://mirror.example.org/records#x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        FeedConfiguration configuration;
        configuration.baseUrl = c.url;
        const auto error = validate(configuration);
        // validate returns the error, so an empty result means acceptance.
        EXPECT_EQ(!error, c.accepted);
        if (error) {
            EXPECT_NE(error->message.find(c.url), std::string::npos);
        }
        EXPECT_EQ(FuelAPI::create(configuration).hasValue(), c.accepted);
    }
}

TEST(FeedConfigurationTest, DefaultsToThePortalWithTheProjectUserAgent)
{
    const FeedConfiguration configuration;
    EXPECT_EQ(configuration.baseUrl, portalFeedUrl);
    EXPECT_EQ(configuration.transport.timeout, std::chrono::seconds(20));
    EXPECT_EQ(configuration.transport.deadline, std::chrono::seconds(60));
    EXPECT_TRUE(configuration.transport.userAgent.starts_with("Daruvel/"));
    // Something must follow the slash; the bare name is not enough.
    EXPECT_GT(configuration.transport.userAgent.size(), std::string("Daruvel/").size());
}

// The environment is shared by the whole process, so the variable is cleared first, against a
// value from the shell, and last, for the tests that follow.
TEST(FeedConfigurationTest, EnvironmentVariableOverridesThePortal)
{
    ::unsetenv("DARUVEL_FEED_URL");
    EXPECT_EQ(feedUrlFromEnvironment(), portalFeedUrl);
    ::setenv("DARUVEL_FEED_URL", "", 1);
    EXPECT_EQ(feedUrlFromEnvironment(), portalFeedUrl);
    ::setenv("DARUVEL_FEED_URL", "http://127.0.0.1:8123/records", 1);
    EXPECT_EQ(feedUrlFromEnvironment(), "http://127.0.0.1:8123/records");
    ::unsetenv("DARUVEL_FEED_URL");
}

TEST(FeedErrorTest, MessagesAreFrenchSentences)
{
    EXPECT_EQ(FeedError::badStatus(503).message(),
              "Le serveur des prix a répondu avec une erreur (503). Réessayez dans un instant.");
    EXPECT_EQ(FeedError::decoding(DecodingError{"Réponse illisible."}).message(),
              "Réponse illisible.");
    // No transport failure may pass for a cancellation, which is a kind of its own.
    for (const auto failure :
         {TransportFailure::cannotConnect, TransportFailure::timedOut, TransportFailure::tls,
          TransportFailure::redirectRefused, TransportFailure::connectionLost, TransportFailure::other}) {
        const auto error = FeedError::transport(failure);
        EXPECT_FALSE(error.isCancellation());
        EXPECT_TRUE(error.message().ends_with("."));
    }
    EXPECT_TRUE(FeedError::cancellation().isCancellation());
    EXPECT_FALSE(FeedError::badStatus(500).isCancellation());
}

}  // namespace
}  // namespace daruvel
