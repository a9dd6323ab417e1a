#include "settings/user_settings.hpp"

#include "temporary_directory.hpp"

#include <gtest/gtest.h>

namespace daruvel {
namespace {

TEST(UserSettings, FallsBackUntilSomethingUsableIsSaved)
{
    testing::TemporaryDirectory directory;
    DefaultsStore store(directory.path());
    UserSettings settings(store);

    EXPECT_EQ(settings.defaultFuel(), std::nullopt);
    EXPECT_EQ(settings.tankLiters(), 50.0);
    EXPECT_EQ(settings.consumption(), 6.5);
    EXPECT_TRUE(settings.favoriteStationIDs().empty());
    EXPECT_EQ(settings.recentPlaces(), "");
    EXPECT_EQ(settings.positionPlace(), "");

    // Values of the wrong kind or shape are ignored, like a missing key.
    store.setString("tankLiters", "50");
    store.setString("defaultFuel", "SP95");
    store.setDouble("favoriteStationIDs", 12);
    EXPECT_EQ(settings.tankLiters(), 50.0);
    EXPECT_EQ(settings.defaultFuel(), std::nullopt);
    EXPECT_TRUE(settings.favoriteStationIDs().empty());
}

TEST(UserSettings, KeepsWhatIsSavedAcrossLaunches)
{
    testing::TemporaryDirectory directory;
    {
        DefaultsStore store(directory.path());
        UserSettings settings(store);
        settings.setDefaultFuel(FuelType::e85);
        settings.setTankLiters(45.5);
        settings.setConsumption(7);
        settings.setFavoriteStationIDs({40, 12});
        settings.setRecentPlaces(R"([{"name":"Nantes","lat":47.2,"lon":-1.5}])");
        settings.setPositionPlace(R"([{"name":"Rennes","lat":48.1,"lon":-1.7}])");
    }
    DefaultsStore store(directory.path());
    const UserSettings settings(store);
    EXPECT_EQ(settings.defaultFuel(), FuelType::e85);
    EXPECT_EQ(settings.tankLiters(), 45.5);
    EXPECT_EQ(settings.consumption(), 7.0);
    EXPECT_EQ(settings.favoriteStationIDs(), (std::set<std::int64_t>{12, 40}));
    EXPECT_EQ(settings.recentPlaces(), R"([{"name":"Nantes","lat":47.2,"lon":-1.5}])");
    EXPECT_EQ(settings.positionPlace(), R"([{"name":"Rennes","lat":48.1,"lon":-1.7}])");
    EXPECT_EQ(store.stringValue("defaultFuel"), "e85");
}

TEST(UserSettings, FavouritesReadAsASetOfTheSavedArray)
{
    testing::TemporaryDirectory directory;
    DefaultsStore store(directory.path());
    const UserSettings settings(store);
    const std::int64_t saved[] = {12, 12, 40};
    store.setIntegerArray("favoriteStationIDs", saved);
    EXPECT_EQ(settings.favoriteStationIDs(), (std::set<std::int64_t>{12, 40}));
}

}  // namespace
}  // namespace daruvel
