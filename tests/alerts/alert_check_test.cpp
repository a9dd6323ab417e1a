/*
 * Checks alert evaluation against a scripted feed, with fixed times instead of the clock.
 * Sightings are turned into stations, the feed serves them by id or by distance, and checkAlerts
 * returns the alerts that fired along with the updated alerts. Those updated alerts must be passed
 * to the next check, since they carry the state that stops an alert from firing twice. The other
 * tests cover the firing record, area alerts, the number of feed queries and the French titles.
 */
#include "alerts/alert_check.hpp"

#include "model/coordinate.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace daruvel {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

// A time on the given day of one fixed month, 08:00 unless told otherwise, so ages are simple
// differences: at(5, 9) is one hour after at(5).
Timestamp at(int day, int hour = 8)
{
    return sys_days(year(2026) / 12 / day) + hours(hour);
}

// What the feed says of one station's fuel at one check.
struct Sighting {
    std::int64_t stationId = 44000001;
    FuelType fuel = FuelType::e10;
    std::optional<double> price;
    Timestamp updatedAt = at(1);
    bool shortage = false;
};

// A station with just the one fuel sighted, placed exactly at the centre of the Nantes area used
// below. Price and shortage are independent, so a station can have both or neither.
Station stationOf(const Sighting& sighting)
{
    Station station;
    station.id = sighting.stationId;
    station.latitude = 47.2184;
    station.longitude = -1.5536;
    if (sighting.price) station.prices.set({sighting.fuel, *sighting.price, sighting.updatedAt});
    if (sighting.shortage) station.temporaryShortages.insert(sighting.fuel);
    return station;
}

// Answers from the stations it is given, or fails every query; counts what it is asked.
class ScriptedFeed final : public AlertFeed {
public:
    FuelAPI::Result stationsWithIds(std::span<const std::int64_t> ids) override
    {
        // Recorded before the failure test, so a failed query counts as asked.
        idQueries.emplace_back(ids.begin(), ids.end());
        if (failing) return FeedError::badStatus(503);
        // An id with no station is left out of the answer rather than reported as an error, which
        // is how a station goes missing in the cases below.
        std::vector<Station> found;
        for (const Station& station : stations)
            if (std::ranges::find(ids, station.id) != ids.end()) found.push_back(station);
        return found;
    }
    // Unlike the id query, only the number of calls is kept; the distance filter is real, so far
    // stations never reach the check.
    FuelAPI::Result stationsNear(Coordinate center, double radiusKm) override
    {
        ++radiusQueries;
        if (failing) return FeedError::badStatus(503);
        std::vector<Station> found;
        for (const Station& station : stations)
            if (distanceKm(center, Coordinate::of(station)) <= radiusKm) found.push_back(station);
        return found;
    }

    std::vector<Station> stations;
    bool failing = false;
    std::vector<std::vector<std::int64_t>> idQueries;
    int radiusQueries = 0;
};

// One check: what the feed says (unless it fails), and the alerts (by index) that fire.
struct CheckStep {
    std::vector<Sighting> feed;
    // Positions in the case's rules, not alert ids, in the order the alerts are expected to fire.
    std::vector<std::size_t> fired;
    // One day after the default updatedAt, which these cases expect to count as fresh.
    Timestamp now = at(2);
    bool feedFails = false;
};

// A check where every query fails; no alert may fire.
const CheckStep feedFailure{{}, {}, at(2), true};

struct AlertCase {
    const char* what;
    std::vector<AlertRule> rules;
    std::vector<CheckStep> steps;
};

// The threshold is exclusive: 1.750 itself doesn't fire, 1.739 does.
const StationPriceRule e10Below1750{44000001, FuelType::e10, 1.750};
const RestockRule gazoleRestock{44000001, FuelType::gazole};

Sighting e10(double price, Timestamp updatedAt = at(1))
{
    return {44000001, FuelType::e10, price, updatedAt};
}
// With no price and a shortage this is a station that has run out; with both, the shortage is
// expected to win over the price.
Sighting gazole(std::optional<double> price, bool shortage = false)
{
    return {44000001, FuelType::gazole, price, at(1), shortage};
}

TEST(AlertCheck, FiresOnceWhenTheConditionBecomesTrue)
{
    // An alert fires when its condition turns true, not while it stays true: 1.739 fires, 1.729
    // doesn't, and only after 1.760 does 1.745 fire again. In the stale case, the price of day 1
    // is seen again on day 6 and must leave the alert crossed, or the fresh 1.738 an hour later
    // would fire. In the last case, the e10 and gazole alerts change state separately though they
    // share a station.
    const AlertCase cases[] = {
        {"crossed", {e10Below1750}, {{{e10(1.739)}, {0}}}},
        {"at the price is not below", {e10Below1750}, {{{e10(1.750)}, {}}}},
        {"not repeated while still crossed",
         {e10Below1750},
         {{{e10(1.739)}, {0}}, {{e10(1.729)}, {}}, {{e10(1.729)}, {}}}},
        {"back above then crossed again",
         {e10Below1750},
         {{{e10(1.739)}, {0}}, {{e10(1.760)}, {}}, {{e10(1.745)}, {0}}}},
        {"stale price ignored, then fresh",
         {e10Below1750},
         {{{e10(1.739, at(1))}, {}, at(5)}, {{e10(1.739, at(5))}, {0}, at(5, 9)}}},
        {"stale price neither fires nor clears",
         {e10Below1750},
         {{{e10(1.739, at(1))}, {0}, at(1, 9)},
          {{e10(1.739, at(1))}, {}, at(6)},
          {{e10(1.738, at(6))}, {}, at(6, 9)}}},
        {"feed failure fires nothing and loses no state",
         {e10Below1750},
         {{{e10(1.739)}, {0}}, feedFailure, {{e10(1.739)}, {}}}},
        {"feed failure while crossed fires at the next check",
         {e10Below1750},
         {feedFailure, {{e10(1.739)}, {0}}}},
        {"station missing from the answer changes nothing",
         {e10Below1750},
         {{{e10(1.739)}, {0}}, {{}, {}}, {{e10(1.739)}, {}}}},
        {"restock after a shortage",
         {gazoleRestock},
         {{{gazole(1.699)}, {}},
          {{gazole(std::nullopt, true)}, {}},
          {{gazole(1.699)}, {0}},
          {{gazole(1.689)}, {}}}},
        {"restock alert made during a shortage",
         {gazoleRestock},
         {{{gazole(9.999, true)}, {}}, {{gazole(1.699)}, {0}}}},
        {"two alerts on one station",
         {e10Below1750, gazoleRestock},
         {{{e10(1.760), gazole(std::nullopt, true)}, {}},
          {{e10(1.739), gazole(std::nullopt, true)}, {0}},
          {{e10(1.739), gazole(1.699)}, {1}},
          {{e10(1.770), gazole(1.699)}, {}},
          {{e10(1.740), gazole(1.699)}, {0}}}},
    };
    for (const AlertCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilt for each case, then carried from check to check within it.
        std::vector<Alert> alerts;
        // Ids are the rule's position plus one, so the second rule gets id 2 and a firing is
        // turned back into position 1 below.
        for (const AlertRule& rule : c.rules)
            alerts.push_back({static_cast<std::int64_t>(alerts.size()) + 1, rule,
                              Alert::defaultFreshness, initialState(rule)});
        for (std::size_t index = 0; index < c.steps.size(); ++index) {
            SCOPED_TRACE("check " + std::to_string(index + 1));
            const CheckStep& step = c.steps[index];
            // A new feed for each check: nothing a station showed earlier remains, so any memory
            // between checks comes from the alerts alone.
            ScriptedFeed feed;
            feed.failing = step.feedFails;
            // One station per id, with every fuel it is seen with.
            for (const Sighting& sighting : step.feed) {
                // Two sightings with one id must become one station, as in the feed's answers: e10
                // at 1.760 and a gazole shortage end up on the same station, the first creating it
                // and the second merged in.
                auto same = std::ranges::find(feed.stations, sighting.stationId, &Station::id);
                if (same == feed.stations.end()) {
                    feed.stations.push_back(stationOf(sighting));
                    continue;
                }
                const Station more = stationOf(sighting);
                // A sighting without a price adds none and leaves the prices already merged
                // untouched.
                if (const auto& price = more.prices[sighting.fuel]) same->prices.set(*price);
                if (sighting.shortage) same->temporaryShortages.insert(sighting.fuel);
            }
            auto checked = checkAlerts(alerts, feed, step.now);
            // A failing feed must make the whole check fail, and a working one must not. A
            // mismatch ends the test here, with the remaining cases unrun.
            ASSERT_EQ(checked.hasValue(), !step.feedFails);
            // A failed check has no alerts to hand over, so the next one starts from the state
            // before it.
            if (!checked) continue;
            std::vector<std::size_t> fired;
            for (const FiredAlert& firing : checked->fired)
                fired.push_back(static_cast<std::size_t>(firing.alert.id) - 1);
            EXPECT_EQ(fired, step.fired);
            // Without this step each check would start from the initial state, and a price that
            // stays low would fire every time.
            alerts = checked->alerts;
        }
    }
}

TEST(AlertCheck, AFiredAlertKeepsWhenWhereAndAtWhatPrice)
{
    std::vector<Alert> alerts{{7, e10Below1750, Alert::defaultFreshness, initialState(e10Below1750)}};
    ScriptedFeed feed;
    feed.stations = {stationOf(e10(1.739))};
    // The check time, at(2), must end up in the record rather than the price's own update time,
    // at(1).
    auto checked = checkAlerts(alerts, feed, at(2));
    ASSERT_TRUE(checked);
    ASSERT_EQ(checked->fired.size(), 1U);
    EXPECT_EQ(checked->fired[0].station.id, 44000001);
    EXPECT_EQ(checked->alerts[0].state.lastFiring, (AlertFiring{at(2), 44000001, 1.739}));
    EXPECT_EQ(checked->alerts[0].state.checkedAt, at(2));
}

TEST(AlertCheck, AreaAlertFollowsTheCheapestFreshStationInItsRadius)
{
    const AreaPriceRule nantes{{47.2184, -1.5536}, 10, "Nantes", FuelType::e10, 1.750};
    // Only the latitude varies, so distances run straight north from the centre: 47.23 is about
    // 1.3 km away, well inside the 10 km radius.
    const auto station = [](std::int64_t id, double latitude, double price, Timestamp updated) {
        Station made = stationOf({id, FuelType::e10, price, updated});
        made.latitude = latitude;
        return made;
    };
    std::vector<Alert> alerts{{1, nantes, Alert::defaultFreshness, initialState(nantes)}};
    ScriptedFeed feed;
    // 1.699 is 30 km away, 1.720 is stale: the cheapest that counts is 1.760.
    feed.stations = {station(1, 47.2184, 1.760, at(1)), station(2, 47.49, 1.699, at(1)),
                     station(3, 47.22, 1.720, at(1) - days(4))};
    auto first = checkAlerts(alerts, feed, at(2));
    ASSERT_TRUE(first);
    // Had station 2 or station 3 counted, its price would be below 1.750 and the alert would have
    // fired here.
    EXPECT_TRUE(first->fired.empty());

    // At 1.745 this becomes the cheapest fresh station in the radius, taking over from station 1
    // at 1.760, and it crosses the threshold.
    feed.stations.push_back(station(4, 47.23, 1.745, at(2)));
    // Uses the alerts returned by the first check, so this firing is a change from not crossed to
    // crossed.
    auto second = checkAlerts(first->alerts, feed, at(2, 9));
    ASSERT_TRUE(second);
    ASSERT_EQ(second->fired.size(), 1U);
    EXPECT_EQ(second->fired[0].station.id, 4);
    EXPECT_EQ(second->fired[0].alert.state.lastFiring->price, 1.745);
}

TEST(AlertCheck, AsksOneIdQueryForAllStationsAndOneRadiusQueryPerArea)
{
    const AreaPriceRule nantes{{47.2184, -1.5536}, 10, "Nantes", FuelType::e10, 1.750};
    const AreaPriceRule rennes{{48.1173, -1.6778}, 5, "Rennes", FuelType::gazole, 1.650};
    // Three rules name stations, two of them the same one, and in descending id order; the single
    // query is still expected to hold each id once, in ascending order.
    const std::vector<AlertRule> rules{
        StationPriceRule{44000002, FuelType::e10, 1.7}, nantes, gazoleRestock, e10Below1750,
        rennes};
    std::vector<Alert> alerts;
    // The shared id 1 does no harm here, since only the feed's query counts are examined.
    for (const AlertRule& rule : rules) alerts.push_back({1, rule, Alert::defaultFreshness, {}});

    ScriptedFeed feed;
    ASSERT_TRUE(checkAlerts(alerts, feed, at(2)));
    EXPECT_THAT(feed.idQueries, ElementsAre(ElementsAre(44000001, 44000002)));
    EXPECT_EQ(feed.radiusQueries, 2);

    ScriptedFeed areasOnly;
    // Skips the first four alerts and leaves Rennes alone: with no station to ask about, no id
    // query may be sent, not even an empty one.
    ASSERT_TRUE(checkAlerts(std::span(alerts).subspan(4), areasOnly, at(2)));
    EXPECT_TRUE(areasOnly.idQueries.empty());
    EXPECT_EQ(areasOnly.radiusQueries, 1);
}

TEST(AlertCheck, TitlesSayWhatEachAlertWatches)
{
    // Titles use decimal commas, with three decimals for prices and one for distances, so 10
    // becomes "10,0".
    EXPECT_EQ(alertTitle(e10Below1750), "SP95-E10 sous 1,750 € à la station 44000001");
    EXPECT_EQ(alertTitle(AreaPriceRule{{47.2184, -1.5536}, 10, "Nantes", FuelType::gazole, 1.65}),
              "Gazole sous 1,650 € à 10,0 km de Nantes");
    // An area without a name is described by its coordinates, with four decimals and a semicolon
    // between them because the comma is already the decimal mark.
    EXPECT_EQ(alertTitle(AreaPriceRule{{47.2184, -1.5536}, 2.5, {}, FuelType::gazole, 1.65}),
              "Gazole sous 1,650 € à 2,5 km de 47,2184 ; -1,5536");
    EXPECT_EQ(alertTitle(RestockRule{44000001, FuelType::sp98}),
              "Fin de rupture de SP98 à la station 44000001");
}

}  // namespace
}  // namespace daruvel
