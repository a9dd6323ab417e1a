/*
 * These tests cover UserSettings, the typed layer over a DefaultsStore, which supplies defaults
 * and rejects values that make no sense. The settings object refers to a store the test owns, so
 * some tests save odd values through the store and read them back through the settings. The order
 * folder, store, settings matters in each test, because every one relies on the one before. Saved
 * values are checked through a fresh store on the same folder.
 */
#include "settings/user_settings.hpp"

#include "support/file_contents.hpp"
#include "support/temporary_directory.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace daruvel {
namespace {

TEST(UserSettings, FallsBackUntilSomethingUsableIsSaved)
{
    testing::TemporaryDirectory directory;
    DefaultsStore store(directory.path());
    UserSettings settings(store);

    // The fuel has no default and stays absent, whereas the tank and the consumption fall back to
    // 50 and 6.5.
    EXPECT_EQ(settings.defaultFuel(), std::nullopt);
    EXPECT_EQ(settings.tankLiters(), 50.0);
    EXPECT_EQ(settings.consumption(), 6.5);
    EXPECT_TRUE(settings.favoriteStationIDs().empty());
    EXPECT_EQ(settings.recentPlaces(), "");
    EXPECT_EQ(settings.positionPlace(), "");

    // Values of the wrong kind or shape are ignored, like a missing key.
    ASSERT_FALSE(store.setString("tankLiters", "50"));
    // The store accepts any text, and it is the settings layer that finds no fuel type of this
    // name.
    ASSERT_FALSE(store.setString("defaultFuel", "SP95"));
    ASSERT_FALSE(store.setDouble("favoriteStationIDs", 12));
    EXPECT_EQ(settings.tankLiters(), 50.0);
    EXPECT_EQ(settings.defaultFuel(), std::nullopt);
    EXPECT_TRUE(settings.favoriteStationIDs().empty());
}

// A hand-edited number outside what the settings screen offers is unusable: it reads as the
// default, like a text would, never as a clamped or converted value.
TEST(UserSettings, NumbersOutsideTheAppsRangesReadAsTheDefault)
{
    testing::TemporaryDirectory directory;
    // Both ranges include their ends: 10 to 150 for the tank and 2 to 20 for the consumption. 9.99
    // and 150.01 fall just outside and read as 50, while 10 and 150 are kept.
    const struct {
        const char* saved;
        double tank;
        double consumption;
    } cases[] = {
        {R"({"tankLiters": 1e300, "consumption": 1e300})", 50, 6.5},
        {R"({"tankLiters": -5, "consumption": -5})", 50, 6.5},
        {R"({"tankLiters": 0, "consumption": 0})", 50, 6.5},
        {R"({"tankLiters": 9.99, "consumption": 1.99})", 50, 6.5},
        {R"({"tankLiters": 150.01, "consumption": 20.01})", 50, 6.5},
        {R"({"tankLiters": 10, "consumption": 2})", 10, 2},
        {R"({"tankLiters": 150, "consumption": 20})", 150, 20},
        {R"({"tankLiters": 52.9, "consumption": 7.25})", 52.9, 7.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        // The file is replaced before the store opens, since a store does not notice later changes
        // by itself.
        testing::writeFile(directory.path() / "defaults.json", c.saved);
        DefaultsStore store(directory.path());
        const UserSettings settings(store);
        EXPECT_EQ(settings.tankLiters(), c.tank);
        EXPECT_EQ(settings.consumption(), c.consumption);
    }
}

TEST(UserSettings, KeepsWhatIsSavedAcrossLaunches)
{
    testing::TemporaryDirectory directory;
    {
        DefaultsStore store(directory.path());
        UserSettings settings(store);
        EXPECT_FALSE(settings.setDefaultFuel(FuelType::e85));
        EXPECT_FALSE(settings.setTankLiters(45.5));
        EXPECT_FALSE(settings.setConsumption(7));
        // setFavorite returns either an error or whether the set changed, and value() takes the
        // second. Starring 12 again therefore succeeds but gives false.
        EXPECT_TRUE(settings.setFavorite(40, true).value());
        EXPECT_TRUE(settings.setFavorite(12, true).value());
        EXPECT_FALSE(settings.setFavorite(12, true).value()) << "already starred";
        EXPECT_FALSE(settings.setRecentPlaces(R"([{"name":"Nantes","lat":47.2,"lon":-1.5}])"));
        EXPECT_FALSE(settings.setPositionPlace(R"([{"name":"Rennes","lat":48.1,"lon":-1.7}])"));
    }
    DefaultsStore store(directory.path());
    const UserSettings settings(store);
    EXPECT_EQ(settings.defaultFuel(), FuelType::e85);
    EXPECT_EQ(settings.tankLiters(), 45.5);
    EXPECT_EQ(settings.consumption(), 7.0);
    // The ids were starred as 40 then 12; a set compares equal whatever the order of insertion.
    EXPECT_EQ(settings.favoriteStationIDs(), (std::set<std::int64_t>{12, 40}));
    EXPECT_EQ(settings.recentPlaces(), R"([{"name":"Nantes","lat":47.2,"lon":-1.5}])");
    EXPECT_EQ(settings.positionPlace(), R"([{"name":"Rennes","lat":48.1,"lon":-1.7}])");
    // The fuel is saved as lower-case text, a spelling that files already on disk depend on.
    EXPECT_EQ(store.stringValue("defaultFuel"), "e85");
}

TEST(UserSettings, FavouritesReadAsASetOfTheSavedArray)
{
    testing::TemporaryDirectory directory;
    DefaultsStore store(directory.path());
    const UserSettings settings(store);
    // The store keeps the repeated 12 as given; the duplicate disappears only when the settings
    // read the array into a set.
    const std::int64_t saved[] = {12, 12, 40};
    ASSERT_FALSE(store.setIntegerArray("favoriteStationIDs", saved));
    EXPECT_EQ(settings.favoriteStationIDs(), (std::set<std::int64_t>{12, 40}));
}

// Two stores over one folder stand for the app and the CLI: each star or unstar changes only
// its own id in the set as it is on disk, so neither loses the other's.
TEST(UserSettings, StarsOfTwoWritersAddUp)
{
    testing::TemporaryDirectory directory;
    // Neither store is reloaded in this test, so whatever one learns of the other comes from its
    // own writes.
    DefaultsStore appStore(directory.path());
    DefaultsStore cliStore(directory.path());
    UserSettings app(appStore);
    UserSettings cli(cliStore);

    // On disk the set goes from {1} to {1, 2}, {1, 2, 3} and then {2, 3}. The last call finds 1
    // gone already, although this side starred it itself and never removed it.
    EXPECT_TRUE(app.setFavorite(1, true).value());
    EXPECT_TRUE(cli.setFavorite(2, true).value());
    EXPECT_TRUE(app.setFavorite(3, true).value());
    EXPECT_TRUE(cli.setFavorite(1, false).value());
    EXPECT_FALSE(app.setFavorite(1, false).value()) << "the CLI took it away already";
    // The two writers now change different keys, and the second write must keep the first one's
    // 60.
    EXPECT_FALSE(cli.setTankLiters(60));
    EXPECT_FALSE(app.setConsumption(5));

    DefaultsStore reopened(directory.path());
    const UserSettings saved(reopened);
    EXPECT_EQ(saved.favoriteStationIDs(), (std::set<std::int64_t>{2, 3}));
    EXPECT_EQ(saved.tankLiters(), 60);
    EXPECT_EQ(saved.consumption(), 5);
}

}  // namespace
}  // namespace daruvel
