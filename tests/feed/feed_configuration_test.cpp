#include "feed/feed_configuration.hpp"

#include "feed/feed_error.hpp"
#include "feed/fuel_api.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace daruvel {
namespace {

TEST(FeedConfigurationTest, AcceptsHttpsAndPlainHttpOnlyToLoopback)
{
    struct Case {
        std::string url;
        bool accepted;
    };
    const std::vector<Case> cases{
        {std::string(portalFeedUrl), true},
        {"https://mirror.example.org/records", true},
        {"http://127.0.0.1:8080/records", true},
        {"http://127.200.3.4/records", true},
        {"http://localhost:9000/records", true},
        {"http://LOCALHOST:9000/records", true},
        {"http://[::1]:9000/records", true},
        {"http://example.org/records", false},
        {"http://128.0.0.1/records", false},
        {"http://127.0.0.1.example.org/records", false},
        {"http://localhost.example.org/records", false},
        {"http://[::2]/records", false},
        {"ftp://127.0.0.1/records", false},
        {"file:///etc/passwd", false},
        {"not a url", false},
        {"", false},
        {"https://mirror.example.org/records?apikey=abc", true},
        {"https://mirror.example.org/records#x", false},
        {"https://mirror.example.org/records?apikey=abc#", false},
    };
    for (const auto& [url, accepted] : cases) {
        SCOPED_TRACE(url);
        FeedConfiguration configuration;
        configuration.baseUrl = url;
        const auto error = validate(configuration);
        EXPECT_EQ(!error, accepted);
        if (error) {
            EXPECT_NE(error->message.find(url), std::string::npos);
        }
        EXPECT_EQ(FuelAPI::create(configuration).hasValue(), accepted);
    }
}

TEST(FeedConfigurationTest, RedirectsGoToHttpsOrStayOnThisMachineAndNeverDowngrade)
{
    const struct {
        std::string from;
        std::string to;
        bool followed;
    } cases[] = {
        {"https://old.example.org/records", "https://new.example.org/api/records", true},
        {"https://old.example.org/records", "http://new.example.org/records", false},
        {"https://old.example.org/records", "http://127.0.0.1:8080/records", false},
        {"http://127.0.0.1:8080/records", "http://localhost:9000/records", true},
        {"http://127.0.0.1:8080/records", "https://new.example.org/records", true},
        {"http://127.0.0.1:8080/records", "http://example.org/records", false},
        {"https://old.example.org/records", "ftp://new.example.org/records", false},
        {"https://old.example.org/records", "not a url", false},
    };
    for (const auto& c : cases) EXPECT_EQ(mayRedirect(c.from, c.to), c.followed) << c.to;
}

TEST(FeedConfigurationTest, DefaultsToThePortalWithTheProjectUserAgent)
{
    const FeedConfiguration configuration;
    EXPECT_EQ(configuration.baseUrl, portalFeedUrl);
    EXPECT_EQ(configuration.timeout, std::chrono::seconds(20));
    EXPECT_TRUE(configuration.userAgent.starts_with("Daruvel/"));
    EXPECT_GT(configuration.userAgent.size(), std::string("Daruvel/").size());
}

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

TEST(FeedConfigurationTest, SharedClientTakesItsConfigurationOnlyBeforeFirstUse)
{
    FeedConfiguration insecure;
    insecure.baseUrl = "http://example.org/records";
    EXPECT_TRUE(FuelAPI::configureShared(insecure));

    FeedConfiguration local;
    local.baseUrl = "http://127.0.0.1:1/records";
    EXPECT_FALSE(FuelAPI::configureShared(local));

    FuelAPI& shared = FuelAPI::shared();
    EXPECT_EQ(&shared, &FuelAPI::shared());
    EXPECT_TRUE(FuelAPI::configureShared(local));
}

TEST(FeedErrorTest, MessagesAreFrenchSentences)
{
    EXPECT_EQ(FeedError::badStatus(503).message(),
              "Le serveur des prix a répondu avec une erreur (503). Réessayez dans un instant.");
    EXPECT_EQ(FeedError::decoding(DecodingError{"Réponse illisible."}).message(),
              "Réponse illisible.");
    for (const auto failure :
         {TransportFailure::cannotConnect, TransportFailure::timedOut, TransportFailure::tls,
          TransportFailure::connectionLost, TransportFailure::other}) {
        const auto error = FeedError::transport(failure);
        EXPECT_FALSE(error.isCancellation());
        EXPECT_TRUE(error.message().ends_with("."));
    }
    EXPECT_TRUE(FeedError::cancellation().isCancellation());
    EXPECT_FALSE(FeedError::badStatus(500).isCancellation());
}

}  // namespace
}  // namespace daruvel
