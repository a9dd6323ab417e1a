/*
 * Follows an address search from the URL it asks for to the suggestions it returns, over real HTTP
 * against a server on the local machine. Tests that need a server start it before the geocoder,
 * because the base URL contains a port known only once the server is listening. A search gives
 * either a list or an AddressSearchFailure, and the requests the server has recorded show how
 * often it was asked and with what.
 */
#include "places/address_geocoder.hpp"

#include "loopback_server.hpp"
#include "net/transport_options.hpp"
#include "support/file_contents.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>

namespace daruvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAre;

// GeoJSON puts the longitude first, so [2.2945, 48.8584] is expected back as latitude 48.8584,
// longitude 2.2945.
constexpr std::string_view answer = R"({"type": "FeatureCollection", "features": [
    {"type": "Feature", "geometry": {"type": "Point", "coordinates": [2.2945, 48.8584]},
     "properties": {"label": "Avenue Gustave Eiffel 75007 Paris", "name": "Avenue Gustave Eiffel",
                    "type": "street", "score": 0.81, "postcode": "75007", "city": "Paris",
                    "context": "75, Paris, Île-de-France", "_type": "address"}}]})";

// What the Géoplateforme's gateway sends past 50 requests a second.
constexpr std::string_view tooManyRequests =
    "<html><head><title>429 Too Many Requests</title></head><body><center><h1>429 Too Many "
    "Requests</h1></center></body></html>";

GeocoderConfiguration at(const LoopbackServer& server)
{
    // With no pause, the second try after a 429 follows at once and the tests lose no time
    // waiting.
    return {.baseUrl = server.baseUrl(), .saturationPause = std::chrono::milliseconds(0)};
}

TEST(AddressSearchUrlTest, EncodesTheWholeText)
{
    // Spaces must become %20, and the characters that have a meaning of their own in a query (&,
    // ?, #, =, +) must be escaped, or they would cut the text short or change it. É is two bytes
    // in UTF-8, hence %C3%89.
    EXPECT_EQ(addressSearchUrl("https://data.geopf.fr/geocodage", "8 bd du Port", 5),
              "https://data.geopf.fr/geocodage/search?q=8%20bd%20du%20Port&limit=5"
              "&autocomplete=1&index=address");
    // The slash that ends this base URL must not be doubled before "search".
    EXPECT_EQ(addressSearchUrl("http://127.0.0.1:8080/geocodage/", "Saint-Étienne & co?#=+", 1),
              "http://127.0.0.1:8080/geocodage/search"
              "?q=Saint-%C3%89tienne%20%26%20co%3F%23%3D%2B&limit=1&autocomplete=1&index=address");
}

TEST(AddressGeocoderTest, ChoosesTheVariableThenTheDemoThenTheSetting)
{
    // The arguments go from the strongest to the weakest, and the first one present wins; with
    // none, the built-in address is used.
    const std::optional<std::string> none;
    EXPECT_EQ(chosenGeocoderUrl(none, none, none), geocoderBaseUrl);
    EXPECT_EQ(chosenGeocoderUrl(none, none, "http://saved"), "http://saved");
    EXPECT_EQ(chosenGeocoderUrl(none, "http://demo", "http://saved"), "http://demo");
    EXPECT_EQ(chosenGeocoderUrl("http://run", "http://demo", "http://saved"), "http://run");
}

TEST(AddressGeocoderTest, AsksTheServerAndReadsItsAnswer)
{
    LoopbackServer server(200, std::string(answer));
    const AddressGeocoder geocoder(at(server));
    // The last part of the subtitle, "Paris", matches the second item of the context "75, Paris,
    // Île-de-France"; the region is not shown.
    EXPECT_THAT(geocoder.search("7 av. Eiffel & Tour, Paris", {}).value(),
                ElementsAre(PlaceSuggestion{
                    "Avenue Gustave Eiffel", "75007 Paris · Paris", {48.8584, 2.2945}}));
    // The server files the path under the empty name. The match is exact, so a parameter added to
    // the request fails here until it is listed.
    EXPECT_THAT(server.requests(),
                ElementsAre(UnorderedElementsAre(
                    Pair("", "/search"), Pair("q", "7 av. Eiffel & Tour, Paris"),
                    Pair("limit", "5"), Pair("autocomplete", "1"), Pair("index", "address"))));
}

TEST(AddressGeocoderTest, WaitsAndTriesOnceMoreWhenSaturated)
{
    // The queued 429 is served first and the usual 200 after it, so one result from two requests
    // proves the retry.
    LoopbackServer server(200, std::string(answer));
    server.answerNextWith(429, std::string(tooManyRequests));
    EXPECT_THAT(AddressGeocoder(at(server)).search("Eiffel", {}).value(), SizeIs(1));
    EXPECT_THAT(server.requests(), SizeIs(2));

    // This server never recovers: exactly two requests show that the geocoder gives up after one
    // retry and reports the saturation.
    LoopbackServer saturated(429, std::string(tooManyRequests));
    const auto refused = AddressGeocoder(at(saturated)).search("Eiffel", {});
    ASSERT_FALSE(refused);
    EXPECT_EQ(addressSearchFailureText(refused.error()), "service d'adresses saturé, réessayez");
    EXPECT_THAT(saturated.requests(), SizeIs(2));
}

TEST(AddressGeocoderTest, SaysWhatWentWrong)
{
    // A port nothing listens on any more.
    std::string closed;
    {
        LoopbackServer gone(200, std::string(answer));
        // Copied out before the block ends, since the server's destructor then stops listening on
        // that port.
        closed = gone.baseUrl();
    }
    // A well-formed answer, only too large: its one label fills more than the limit.
    std::string oversized(answer);
    // The filler goes in at the start of the label, inside its quotes, so the JSON stays valid and
    // only the size can be the cause of the failure.
    oversized.replace(oversized.find("Avenue Gustave Eiffel"), 0,
                      std::string(maxResponseBytes, 'x'));
    LoopbackServer refusing(400, R"({"code": 400, "message": "q must contain 3 chars"})");
    LoopbackServer garbled(200, "<html>");
    LoopbackServer tooLarge(200, oversized);

    const struct {
        std::string baseUrl;
        AddressSearchFailure failure;
    } cases[] = {
        {closed, AddressSearchFailure::unreachable},
        {"ftp" + closed.substr(4), AddressSearchFailure::unreachable},
        {refusing.baseUrl(), AddressSearchFailure::badAnswer},
        {garbled.baseUrl(), AddressSearchFailure::badAnswer},
        {tooLarge.baseUrl(), AddressSearchFailure::badAnswer},
    };
    for (const auto& [baseUrl, failure] : cases) {
        const auto result = AddressGeocoder({.baseUrl = baseUrl}).search("Nantes", {});
        ASSERT_FALSE(result) << baseUrl;
        EXPECT_EQ(result.error(), failure) << baseUrl;
    }
}

TEST(AddressGeocoderTest, AsksNothingForBlankText)
{
    // Blank text is a successful search with no results, not a failure, and costs no request.
    LoopbackServer server(200, std::string(answer));
    EXPECT_THAT(AddressGeocoder(at(server)).search(" \t", {}).value(), IsEmpty());
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST(AddressGeocoderTest, StopsAtOnceWhenAsked)
{
    LoopbackServer server(200, std::string(answer));
    server.hold();
    // Long enough that only the stop request can end the search before the test times out.
    const AddressGeocoder geocoder({.baseUrl = server.baseUrl(), .deadline = std::chrono::hours(1)});
    std::stop_source stop;
    auto search =
        std::async(std::launch::async, [&] { return geocoder.search("Nantes", stop.get_token()); });
    // Stopping before the request has arrived would only test a search that had not begun; here
    // the server already has it and is holding back the reply.
    server.waitForRequest();
    stop.request_stop();
    // A stopped search is an empty success. The reply is still held at this point: the server's
    // destructor releases it.
    EXPECT_THAT(search.get().value(), IsEmpty());
}

}  // namespace
}  // namespace daruvel::test
