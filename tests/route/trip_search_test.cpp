/*
 * Checks how a trip search turns a request into a route, feed queries and finally stations, and
 * which failure it reports when it can't. Planning settles the route and the queries without
 * asking the feed; finding goes on to send them. The fixture answers the feed from a fake
 * transport, whose list of addresses shows whether a request was sent at all.
 */
#include "route/trip_search.hpp"

#include "fake_transport.hpp"
#include "net/url_policy.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace daruvel {
namespace {

const Coordinate paris{48.8566, 2.3522};
const Coordinate lyon{45.764, 4.8357};

class TripSearchTest : public ::testing::Test {
protected:
    TripSearchTest()
    {
        feed_->respond = [](const std::string&) { return test::pageOf(2, {7, 8}); };
    }

    // Declaration order matters: the transport is built from the clock, the client from both, and
    // the search from the client.
    std::shared_ptr<test::FakeClock> clock_ = std::make_shared<test::FakeClock>();
    std::shared_ptr<test::FakeTransport> feed_ = std::make_shared<test::FakeTransport>(clock_);
    FuelAPI api_{"https://feed.example/records", feed_, clock_};
    TripSearch search_{api_, std::chrono::seconds(1)};
};

// The app shows the straight line and why; the CLI takes the address for a bad argument.
TEST_F(TripSearchTest, ARefusedRoutingAddressIsTheStraightLineOrNoPlan)
{
    // Plain http is what gets this address refused; no request to it is needed to find out.
    const TripRequest request{paris, lyon, 5, "http://routes.example/navigation/itineraire"};
    const std::string why(*urlRefusal(request.routingUrl));

    const auto straight = search_.plan(request, {});
    ASSERT_TRUE(straight);
    EXPECT_TRUE(straight->planned.route.straightLine);
    EXPECT_EQ(straight->planned.straightLineReason, "adresse refusée : " + why);
    EXPECT_FALSE(straight->queries.empty());

    const auto none = search_.plan(request, {}, RefusedRoutingAddress::noPlan);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().kind, TripProblem::Kind::refusedRoutingAddress);
    EXPECT_EQ(none.error().reason, why);
    // Neither plan has reached the feed, not even the one that produced queries.
    EXPECT_TRUE(feed_->urls.empty());
}

TEST_F(TripSearchTest, FindsTheStationsOfTheCorridorOrSaysWhyNot)
{
    const auto trip = search_.find({paris, lyon, 5, ""}, {});
    ASSERT_TRUE(trip) << trip.error().message();
    EXPECT_EQ(trip->planned.straightLineReason, "aucun service d'itinéraire n'est réglé");
    ASSERT_EQ(trip->stations.size(), 2u);
    EXPECT_EQ(trip->stations[0].id, 7);
    EXPECT_FALSE(feed_->urls.empty());

    // A radius of 1e62 km can't be written into a query, so the search must fail before sending;
    // the count of addresses stays where the first search left it.
    const std::size_t asked = feed_->urls.size();
    const auto unwritable = search_.find({paris, lyon, 1e62, ""}, {});
    ASSERT_FALSE(unwritable);
    EXPECT_EQ(unwritable.error(), FeedError::unwritableQuery());
    EXPECT_EQ(feed_->urls.size(), asked);

    std::stop_source stopped;
    stopped.request_stop();
    const auto cancelled = search_.find({paris, lyon, 5, ""}, stopped.get_token());
    ASSERT_FALSE(cancelled);
    EXPECT_TRUE(cancelled.error().isCancellation());
}

}  // namespace
}  // namespace daruvel
