/*
 * Exercises the address search over real HTTP: a LoopbackServer gives a fixed reply, an
 * AddressGeocoder is pointed at its base URL, and the tests compare the suggestions returned and
 * the requests recorded. Error replies, unreadable bodies, a closed port, an oversized answer and
 * a stop request must all end in an empty list. URL building is tested on its own, with no server.
 */
#include "places/address_geocoder.hpp"

#include "loopback_server.hpp"
#include "net/transport_options.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>

namespace daruvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

// GeoJSON puts longitude first, while PlaceSuggestion puts latitude first: [2.2945, 48.8584] must
// come out as {48.8584, 2.2945}. The subtitle joins the postcode with the second item of the
// context, giving "75007 · Paris".
constexpr std::string_view answer = R"({"type": "FeatureCollection", "features": [
    {"type": "Feature", "geometry": {"type": "Point", "coordinates": [2.2945, 48.8584]},
     "properties": {"label": "Avenue Gustave Eiffel 75007 Paris", "postcode": "75007",
                    "context": "75, Paris, Île-de-France"}}]})";

TEST(AddressSearchUrlTest, EncodesTheWholeText)
{
    EXPECT_EQ(
        addressSearchUrl("https://api-adresse.data.gouv.fr", "8 bd du Port"),
        "https://api-adresse.data.gouv.fr/search/?q=8%20bd%20du%20Port&limit=5&autocomplete=1");
    // The base URL's trailing slash must not be doubled. A literal plus has to become %2B, since
    // query decoders commonly read a bare plus as a space.
    EXPECT_EQ(addressSearchUrl("http://127.0.0.1:8080/", "Saint-Étienne & co?#=+"),
              "http://127.0.0.1:8080/search/"
              "?q=Saint-%C3%89tienne%20%26%20co%3F%23%3D%2B&limit=5&autocomplete=1");
}

TEST(AddressGeocoderTest, AsksTheServerAndReadsItsAnswer)
{
    LoopbackServer server(200, std::string(answer));
    const AddressGeocoder geocoder({.baseUrl = server.baseUrl()});
    EXPECT_THAT(geocoder.suggestions("7 av. Eiffel & Tour, Paris", {}),
                ElementsAre(PlaceSuggestion{
                    "Avenue Gustave Eiffel 75007 Paris", "75007 · Paris", {48.8584, 2.2945}}));
    // The arguments arrive decoded, so getting the typed text back whole shows that its ampersand
    // did not split the query.
    EXPECT_THAT(server.requests(),
                ElementsAre(UnorderedElementsAre(Pair("", "/search/"),
                                                 Pair("q", "7 av. Eiffel & Tour, Paris"),
                                                 Pair("limit", "5"), Pair("autocomplete", "1"))));
}

TEST(AddressGeocoderTest, FailsSilently)
{
    LoopbackServer refusing(400, R"({"code": 400, "message": "q must contain 3 chars"})");
    EXPECT_THAT(AddressGeocoder({.baseUrl = refusing.baseUrl()}).suggestions("a", {}), IsEmpty());

    LoopbackServer garbled(200, "<html>");
    EXPECT_THAT(AddressGeocoder({.baseUrl = garbled.baseUrl()}).suggestions("Nantes", {}),
                IsEmpty());

    // A port nothing listens on any more.
    std::string closed;
    {
        LoopbackServer gone(200, std::string(answer));
        closed = gone.baseUrl();
    }
    EXPECT_THAT(AddressGeocoder({.baseUrl = closed}).suggestions("Nantes", {}), IsEmpty());
}

TEST(AddressGeocoderTest, AnAnswerPastTheSizeLimitIsDropped)
{
    // A well-formed answer, only too large: its one label fills more than the limit.
    std::string oversized(answer);
    // Replacing zero characters is an insertion, which leaves the JSON around the label intact.
    oversized.replace(oversized.find("Avenue Gustave Eiffel"), 0,
                      std::string(maxResponseBytes, 'x'));
    LoopbackServer server(200, oversized);
    EXPECT_THAT(AddressGeocoder({.baseUrl = server.baseUrl()}).suggestions("Eiffel", {}),
                IsEmpty());
}

TEST(AddressGeocoderTest, AsksNothingForBlankTextOrAnUnsafeUrl)
{
    LoopbackServer server(200, std::string(answer));
    EXPECT_THAT(AddressGeocoder({.baseUrl = server.baseUrl()}).suggestions(" \t", {}), IsEmpty());
    // Dropping the four letters of "http" keeps the live server's host and port, so the empty
    // request list below shows that the scheme alone stopped the search.
    const std::string ftp = "ftp" + server.baseUrl().substr(4);
    EXPECT_THAT(AddressGeocoder({.baseUrl = ftp}).suggestions("Nantes", {}), IsEmpty());
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST(AddressGeocoderTest, StopsAtOnceWhenAsked)
{
    LoopbackServer server(200, std::string(answer));
    server.hold();
    // Long enough that only the stop request can end the search before the test times out.
    const AddressGeocoder geocoder({.baseUrl = server.baseUrl(), .deadline = std::chrono::hours(1)});
    std::stop_source stop;
    auto search = std::async(std::launch::async,
                             [&] { return geocoder.suggestions("Nantes", stop.get_token()); });
    // Stopping only once the request is recorded makes the stop land on a search in flight, not on
    // one yet to start.
    server.waitForRequest();
    stop.request_stop();
    EXPECT_THAT(search.get(), IsEmpty());
}

}  // namespace
}  // namespace daruvel::test
