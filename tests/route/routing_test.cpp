/*
 * Pins how a trip between two points gets its road route, from the request address to the
 * fallback, with no network in use. The first two tests check pure steps: the address built for
 * each of two routing protocols, and the decoding of their JSON answers into one route in
 * kilometres, seconds and latitude-first points. The last test runs those steps through a client
 * over a fake transport, where a failed, refused or implausible answer has to end in the straight
 * line plus a French reason for the user.
 */
#include "fake_transport.hpp"
#include "route/routing_client.hpp"
#include "route/routing_request.hpp"

#include <gtest/gtest.h>

namespace daruvel {
namespace {

const Coordinate paris{48.8566, 2.3522};
const Coordinate lyon{45.764, 4.8357};

TEST(RoutingRequest, AsksEachProtocolForACarRouteAsGeoJson)
{
    // The base address selects the form of the request. Both forms write longitude before latitude
    // with six decimals, the reverse of Coordinate, so paris {48.8566, 2.3522} becomes
    // 2.352200,48.856600.
    EXPECT_EQ(routeRequestUrl(geoplateformeRoutingUrl, paris, lyon),
              "https://data.geopf.fr/navigation/itineraire?resource=bdtopo-osrm&profile=car"
              "&optimization=fastest&start=2.352200,48.856600&end=4.835700,45.764000"
              "&geometryFormat=geojson&getSteps=false&getBbox=false&distanceUnit=kilometer"
              "&timeUnit=second");
    EXPECT_EQ(routeRequestUrl("https://router.example/route/v1/driving/", paris, lyon),
              "https://router.example/route/v1/driving/2.352200,48.856600;4.835700,45.764000"
              "?overview=full&geometries=geojson&steps=false");
}

TEST(RoutingRequest, ReadsBothAnswersInTheirUnits)
{
    // The units named in the answer must be honoured although the request asked for seconds: 4.5
    // hours is 4.5 × 3600 = 16200 s.
    const auto geoplateforme = decodeRouteAnswer(200, R"({"resource": "bdtopo-osrm", "distance": 465.2,
        "duration": 4.5, "distanceUnit": "kilometer", "timeUnit": "hour",
        "geometry": {"type": "LineString", "coordinates": [[2.35, 48.85], [3.5, 47.8], [4.83, 45.76]]}})");
    ASSERT_TRUE(geoplateforme) << geoplateforme.error();
    // GeoJSON puts longitude first, so each pair is swapped on reading: [2.35, 48.85] becomes
    // {48.85, 2.35}.
    EXPECT_EQ(geoplateforme->line,
              (std::vector<Coordinate>{{48.85, 2.35}, {47.8, 3.5}, {45.76, 4.83}}));
    EXPECT_DOUBLE_EQ(geoplateforme->lengthKm, 465.2);
    EXPECT_EQ(geoplateforme->duration, std::chrono::seconds(16200));
    EXPECT_FALSE(geoplateforme->straightLine);

    // This form names no units: its distance is in metres and its duration in seconds, so 465200.0
    // reads as 465.2 km and 16200.4 s as 16200 whole seconds.
    const auto osrm = decodeRouteAnswer(200, R"({"code": "Ok", "routes": [{"distance": 465200.0,
        "duration": 16200.4, "geometry": {"type": "LineString",
        "coordinates": [[2.35, 48.85], [4.83, 45.76]]}}], "waypoints": []})");
    ASSERT_TRUE(osrm) << osrm.error();
    EXPECT_DOUBLE_EQ(osrm->lengthKm, 465.2);
    EXPECT_EQ(osrm->duration, std::chrono::seconds(16200));
    EXPECT_EQ(osrm->line.size(), 2u);

    // A status of 200 is not enough. Refused here are an error object, a line of a single point, a
    // longitude of 200, a time unit given for a distance, and a body that is not JSON.
    for (const char* body : {
             R"({"code": "NoRoute", "message": "Impossible route between points"})",
             R"({"distance": 1, "duration": 1, "geometry": {"coordinates": [[2.35, 48.85]]}})",
             R"({"distance": 1, "duration": 1, "geometry": {"coordinates": [[200, 48], [2, 48]]}})",
             R"({"distance": 1, "duration": 1, "distanceUnit": "hour",)"
             R"( "geometry": {"coordinates": [[2, 48], [3, 47]]}})",
             "<html>502 Bad Gateway</html>",
         })
        EXPECT_FALSE(decodeRouteAnswer(200, body)) << body;
}

// Whatever goes wrong with the service, the trip still has a route: the straight line, and
// the reason it is one.
TEST(PlanRoute, FallsBackToTheStraightLineAndSaysWhy)
{
    struct Case {
        test::FakeTransport::Outcome outcome;
        std::string reason;
    };
    const Case cases[] = {
        {TransportFailure::cannotConnect, "impossible de joindre le service d'itinéraire"},
        {TransportFailure::timedOut, "le service d'itinéraire ne répond pas"},
        {HttpResponse{503, "busy"}, "le service d'itinéraire a répondu avec une erreur (503)"},
        {HttpResponse{200, "{}"}, "réponse illisible du service d'itinéraire"},
        {TransportFailure::redirectRefused,
         "le service d'itinéraire renvoie vers une autre adresse, refusée car non sécurisée"},
        // One wording for either service's "no route", whatever its status.
        {HttpResponse{400, R"({"code": "NoRoute"})"}, "aucune route entre ces deux points"},
        {HttpResponse{404, R"({"error":{"message":" No path found "}})"},
         "aucune route entre ces deux points"},
        {HttpResponse{400, R"({"code": "NoSegment"})"},
         "aucune route entre ces deux points (NoSegment)"},
        // Paris to Lyon by Brest and Nice, drawn as long: no service means such a detour.
        {HttpResponse{200, R"({"distance": 1800, "duration": 72000, "geometry": {"coordinates":
            [[2.35, 48.85], [-4.48, 48.39], [7.26, 43.7], [4.83, 45.76]]}})"},
         "longueur d'itinéraire invraisemblable"},
    };
    for (const Case& c : cases) {
        // A new transport for each case keeps its list of addresses empty at the start, which the
        // count of one request below relies on.
        auto transport = std::make_shared<test::FakeTransport>(std::make_shared<test::FakeClock>());
        transport->respond = [&](const std::string&) { return c.outcome; };
        const RoutingClient client(std::string(geoplateformeRoutingUrl), transport);
        const PlannedRoute planned = planRoute(&client, paris, lyon, {});
        EXPECT_EQ(planned.straightLineReason, c.reason);
        EXPECT_EQ(planned.route, straightRoute(paris, lyon));
        EXPECT_EQ(transport->urls.size(), 1u) << "one request, no retry";
    }
    // A null client stands for no service configured; it is a valid argument and still yields a
    // route.
    const PlannedRoute unset = planRoute(nullptr, paris, lyon, {});
    EXPECT_EQ(unset.straightLineReason, "aucun service d'itinéraire n'est réglé");
    EXPECT_TRUE(unset.route.straightLine);
    EXPECT_NEAR(unset.route.lengthKm, 392, 1);
    EXPECT_EQ(unset.route.line, (std::vector<Coordinate>{paris, lyon}));
}

}  // namespace
}  // namespace daruvel
