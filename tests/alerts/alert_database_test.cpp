/*
 * Checks what the alert store keeps on disk: the tests open it on a temporary folder, add rules,
 * change or remove them, and compare what it returns with copies held in memory. Those copies come
 * from add(), whose returned alerts carry the numbers that remove(), setBelow() and find() take.
 * The rules below are shared constants, so a test changes only its own copies.
 */
#include "alerts/alert_database.hpp"

#include "support/temporary_directory.hpp"
#include "storage/station_database.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace daruvel {
namespace {

using namespace std::chrono;
using testing::TemporaryDirectory;

const StationPriceRule station{44000001, FuelType::e10, 1.749};
const AreaPriceRule area{{47.2184, -1.5536}, 7.5, "Nantes", FuelType::gazole, 1.659};
// The missing place name has to survive storage too, beside the named area above.
const AreaPriceRule unnamedArea{{48.1173, -1.6778}, 5, std::nullopt, FuelType::sp98, 1.899};
const RestockRule restock{44000002, FuelType::gplc};

TEST(AlertDatabase, KeepsEveryKindOfAlertWithItsStateAcrossOpenings)
{
    TemporaryDirectory folder;
    std::vector<Alert> added;
    {
        AlertDatabase database(folder.path());
        for (const AlertRule& rule : {AlertRule(station), AlertRule(area), AlertRule(unnamedArea)})
            added.push_back(database.add(rule));
        added.push_back(database.add(restock, days(1)));
        EXPECT_EQ(database.all(), added);
        EXPECT_TRUE(added[3].state.holds) << "a new restock alert starts as holding";

        added[0].state = {true, sys_days(year(2026) / 12 / 2) + hours(8),
                          AlertFiring{sys_days(year(2026) / 12 / 2) + hours(8), 44000001, 1.739}};
        added[3].state.holds = false;
        database.saveStates(added);
    }
    // The first database is closed by now, so what this one returns was read back from the folder.
    AlertDatabase reopened(folder.path());
    EXPECT_EQ(reopened.all(), added);
    EXPECT_EQ(added[3].freshness, days(1));
}

TEST(AlertDatabase, ANumberRemovedIsNeverGivenAgain)
{
    TemporaryDirectory folder;
    AlertDatabase database(folder.path());
    const Alert first = database.add(station);
    const Alert second = database.add(restock);
    EXPECT_TRUE(database.remove(second.id));
    EXPECT_FALSE(database.remove(second.id));
    const Alert third = database.add(area);
    // The removed alert had the highest number, the case where "highest one left plus one" would
    // give it out again.
    EXPECT_GT(third.id, second.id);
    EXPECT_EQ(database.all(), (std::vector<Alert>{first, third}));

    // A check that ran while an alert was removed does not bring it back.
    database.saveStates(std::vector<Alert>{first, second});
    EXPECT_EQ(database.find(second.id), std::nullopt);
}

TEST(AlertDatabase, ANewThresholdStartsThePriceConditionOverAndKeepsTheLastFiring)
{
    TemporaryDirectory folder;
    AlertDatabase database(folder.path());
    std::vector<Alert> alerts{database.add(station), database.add(area), database.add(restock)};
    const AlertFiring firing{sys_days(year(2026) / 12 / 2) + hours(8), 44000001, 1.739};
    // All three start as holding with a firing, so that a cleared flag and a kept firing both show
    // in the comparison below.
    for (Alert& alert : alerts) alert.state = {true, firing.at, firing};
    database.saveStates(alerts);

    EXPECT_TRUE(database.setBelow(alerts[0].id, 1.729));
    EXPECT_TRUE(database.setBelow(alerts[1].id, 1.6));
    EXPECT_FALSE(database.setBelow(alerts[2].id, 1.5)) << "a restock alert has no threshold";
    // The restock alert was added last, so the next number belongs to no alert.
    EXPECT_FALSE(database.setBelow(alerts[2].id + 1, 1.5));

    auto expected = alerts;
    std::get<StationPriceRule>(expected[0].rule).below = 1.729;
    std::get<AreaPriceRule>(expected[1].rule).below = 1.6;
    // The refused call must leave the restock alert holding.
    expected[0].state.holds = expected[1].state.holds = false;
    EXPECT_EQ(database.all(), expected);
}

TEST(AlertDatabase, SharesItsFileWithTheStations)
{
    TemporaryDirectory folder;
    StationDatabase stations(folder.path());
    AlertDatabase alerts(folder.path());
    alerts.add(station);
    EXPECT_EQ(stations.filePath(), folder.path() / StationDatabase::fileName);
    EXPECT_EQ(AlertDatabase(folder.path()).all().size(), 1U);
}

}  // namespace
}  // namespace daruvel
