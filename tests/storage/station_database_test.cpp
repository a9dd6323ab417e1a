/*
 * Exercises StationDatabase on real SQLite files, each in a temporary directory of its own. Tests
 * store loads or imports at a chosen time, then read back stations, price series, areas or the
 * last search. Two kinds of time matter: a station carries the time it was stored, while a price
 * point carries the feed's update time, or the load's time when the feed gave none. The last tests
 * write the database file by hand first, to open one with an older layout, a damaged one and one
 * of a later version.
 */
#include "storage/station_database.hpp"

#include "support/file_contents.hpp"
#include "support/temporary_directory.hpp"
#include "storage/schema.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace daruvel {
namespace {

using namespace std::chrono;
using testing::TemporaryDirectory;

// A UTC time in December 2026; tests use it for loads and price updates alike, so the day number
// tells the order of events.
Timestamp at(int day, int hour, int minute = 0)
{
    return sys_days(year(2026) / 12 / day) + hours(hour) + minutes(minute);
}

// A station with a fixed address and no prices, services or schedule; tests set what they need on
// top, and whole stations can then be compared.
Station stationAt(std::int64_t id, double latitude, double longitude)
{
    Station station;
    station.id = id;
    station.latitude = latitude;
    station.longitude = longitude;
    station.address = "12 rue de la Paix";
    station.city = "NANTES";
    station.postalCode = "44000";
    return station;
}

// Turns the optional into a list of none or one, so that a missing station fails the ElementsAre
// matcher with a readable message instead of an access to an empty optional.
std::vector<StoredStation> loadOf(StationDatabase& database, std::int64_t id)
{
    auto stored = database.station(id);
    return stored ? std::vector<StoredStation>{*stored} : std::vector<StoredStation>{};
}

// One load's price of gazole at one station; absent when the feed had none.
struct Sighting {
    std::optional<double> price;
    std::optional<Timestamp> updatedAt;
};

// Loads of one station, stored a day apart, and the price rows they must leave, oldest first.
struct ChangeCase {
    const char* what;
    std::vector<Sighting> loads;
    std::vector<PricePoint> expected;  // points without update time are at their load's time
};

// A load is compared with the latest price known for the fuel, not with all earlier ones: 1.799,
// 1.829, 1.799 at three times leaves three rows. A load without the fuel adds nothing and does not
// make the same price look new when it returns. Without an update time, an unchanged price keeps
// the single row dated by the first load.
TEST(StationDatabase, AddsAPriceRowOnlyWhenThePriceOrItsUpdateTimeChanges)
{
    // All earlier than the loads, which start on the 20th, so a row dated by its load instead of
    // its update time would show.
    const Timestamp t1 = at(1, 8), t2 = at(2, 9), t3 = at(3, 10);
    const ChangeCase cases[] = {
        {"same price and time again", {{1.799, t1}, {1.799, t1}}, {{t1, 1.799}}},
        {"price corrected at the same time", {{1.799, t1}, {1.809, t1}}, {{t1, 1.799}, {t1, 1.809}}},
        {"same price confirmed later", {{1.799, t1}, {1.799, t2}}, {{t1, 1.799}, {t2, 1.799}}},
        {"back to an earlier price", {{1.799, t1}, {1.829, t2}, {1.799, t3}},
         {{t1, 1.799}, {t2, 1.829}, {t3, 1.799}}},
        {"missing from a load, then back unchanged", {{1.799, t1}, {}, {1.799, t1}},
         {{t1, 1.799}}},
        {"no update time, same price", {{1.799, std::nullopt}, {1.799, std::nullopt}},
         {{at(20, 0), 1.799}}},
    };
    for (const ChangeCase& c : cases) {
        TemporaryDirectory directory;
        StationDatabase database(directory.path());
        for (std::size_t i = 0; i < c.loads.size(); ++i) {
            Station station = stationAt(44000001, 47.2, -1.55);
            if (c.loads[i].price)
                station.prices.set({FuelType::gazole, *c.loads[i].price, c.loads[i].updatedAt});
            const std::vector<Station> load{station};
            // The first load is stored at at(20, 0), the next a day later; the case without update
            // times expects the first of these.
            database.storeLoad(load, at(20 + static_cast<int>(i), 0));
        }
        EXPECT_EQ(database.priceSeries(44000001, FuelType::gazole, Timestamp()), c.expected)
            << c.what;
    }
}

TEST(StationDatabase, ReadsBackTheStationsOfAnAreaAsLastStoredNearestFirst)
{
    TemporaryDirectory directory;
    StationDatabase database(directory.path());
    Station full = stationAt(2, 47.2100, -1.5500);  // about 1.1 km north of the centre
    full.department = "44";
    full.isHighway = true;
    full.is24h = true;
    full.services = {"Toilettes publiques", "Boutique alimentaire"};
    full.temporaryShortages = {FuelType::e85, FuelType::sp98};
    full.schedule = WeekSchedule{{{1, "Lundi", false, {{420, 1230}}}, {7, "Dimanche", true, {}}}};
    full.prices.set({FuelType::gazole, 1.739, at(1, 7, 30)});
    // The missing update time must come back missing in the station's current prices, even though
    // the price series falls back on the load's time.
    full.prices.set({FuelType::e10, 1.819, std::nullopt});
    const Station nearest = stationAt(1, 47.2001, -1.5500);
    const Station outside = stationAt(3, 47.3000, -1.5500);  // 11 km
    // Neither in order of distance nor of id, so the order read back must come from sorting by
    // distance.
    const std::vector<Station> load{full, outside, nearest};
    database.storeLoad(load, at(1, 9));

    const auto stored = database.stationsNear({47.2, -1.55}, 5);
    ASSERT_EQ(stored.size(), 2U);
    EXPECT_EQ(stored[0].station, nearest);
    EXPECT_EQ(stored[1].station, full);
    EXPECT_EQ(stored[1].storedAt, at(1, 9));
}

// The age of an area is the earliest stored time among its stations: one load on the 1st and one
// on the 3rd make it as old as the 1st, so it never looks fresher than its stalest part.
TEST(StationDatabase, AStoredAreaIsAsOldAsItsOldestStation)
{
    TemporaryDirectory directory;
    StationDatabase database(directory.path());
    // An area without any stored station gives no result, rather than an empty list with a time.
    EXPECT_EQ(database.storedArea({47.2, -1.55}, 5), std::nullopt);

    const std::vector<Station> older{stationAt(1, 47.2001, -1.5500)};
    const std::vector<Station> newer{stationAt(2, 47.2100, -1.5500)};
    database.storeLoad(older, at(1, 9));
    database.storeLoad(newer, at(3, 9));

    const auto area = database.storedArea({47.2, -1.55}, 5);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->stations, (std::vector<Station>{older[0], newer[0]}));
    EXPECT_EQ(area->storedAt, at(1, 9));
}

// The second load no longer lists SP98, so that price must disappear from the station, while the
// gazole series keeps both its prices.
TEST(StationDatabase, ALaterLoadReplacesTheStationAndItsCurrentPrices)
{
    TemporaryDirectory directory;
    StationDatabase database(directory.path());
    Station first = stationAt(1, 47.2, -1.55);
    first.prices.set({FuelType::gazole, 1.739, at(1, 7)});
    first.prices.set({FuelType::sp98, 1.899, at(1, 7)});
    database.storeLoad(std::vector{first}, at(1, 9));
    Station second = stationAt(1, 47.2, -1.55);
    second.address = "14 rue de la Paix";
    second.prices.set({FuelType::gazole, 1.749, at(2, 7)});
    database.storeLoad(std::vector{second}, at(2, 9));

    EXPECT_THAT(loadOf(database, 1), ::testing::ElementsAre(StoredStation{second, at(2, 9)}));
    EXPECT_EQ(database.priceSeries(1, FuelType::gazole, Timestamp()).size(), 2U);
    // Only points dated within the asked period come back; the 1.739 of the day before is left out
    // although it was still in effect at midnight.
    EXPECT_EQ(database.priceSeries(1, FuelType::gazole, at(2, 0)),
              (std::vector<PricePoint>{{at(2, 7), 1.749}}));
}

// A later load that changes one column of a station, or none: what it reads back as.
TEST(StationDatabase, ALaterLoadStoresEveryChangedColumnAndRenewsTheTimeOfUnchangedStations)
{
    // Takes the station by value and returns the changed copy, so the caller's station changes
    // only where the result is assigned to it.
    const auto withSchedule = [](Station station, std::vector<DaySchedule> days) {
        station.schedule = WeekSchedule(std::move(days));
        return station;
    };
    Station first = stationAt(1, 47.2, -1.55);
    first.department = "44";
    first.services = {"Toilettes publiques", "Boutique alimentaire"};
    first.temporaryShortages = {FuelType::e85};
    first = withSchedule(first, {{1, "Lundi", false, {{420, 1230}}}, {7, "Dimanche", true, {}}});
    first.prices.set({FuelType::gazole, 1.739, at(1, 7)});

    // Each entry alters one thing in `first`, so a column left out of the comparison or of the
    // update fails under its own name. The coordinates move by a millionth of a degree, some ten
    // centimetres, which a coarser comparison would miss.
    const std::pair<const char*, std::function<void(Station&)>> changes[] = {
        {"nothing", [](Station&) {}},
        {"latitude", [](Station& s) { s.latitude += 1e-6; }},
        {"longitude", [](Station& s) { s.longitude -= 1e-6; }},
        {"address", [](Station& s) { s.address = "14 rue de la Paix"; }},
        {"city", [](Station& s) { s.city = "REZÉ"; }},
        {"postal code", [](Station& s) { s.postalCode = "44400"; }},
        {"department gone", [](Station& s) { s.department.reset(); }},
        {"department", [](Station& s) { s.department = "85"; }},
        {"highway", [](Station& s) { s.isHighway = true; }},
        {"24h", [](Station& s) { s.is24h = true; }},
        {"a service more", [](Station& s) { s.services.push_back("Lavage automatique"); }},
        {"services gone", [](Station& s) { s.services = {}; }},
        {"shortages", [](Station& s) { s.temporaryShortages = {FuelType::e85, FuelType::gplc}; }},
        {"shortages gone", [](Station& s) { s.temporaryShortages = {}; }},
        {"opening hours", [&](Station& s) {
             // Only the closing time differs, 1200 for 20:00 instead of 1230 for 20:30.
             s = withSchedule(s, {{1, "Lundi", false, {{420, 1200}}}, {7, "Dimanche", true, {}}});
         }},
        {"day's name", [&](Station& s) {
             // Only the case of a letter differs, so the names have to be compared exactly.
             s = withSchedule(s, {{1, "lundi", false, {{420, 1230}}}, {7, "Dimanche", true, {}}});
         }},
        {"opening hours gone", [](Station& s) { s.schedule.reset(); }},
        {"a price", [](Station& s) { s.prices.set({FuelType::gazole, 1.749, at(2, 7)}); }},
    };
    for (const auto& [what, change] : changes) {
        TemporaryDirectory directory;
        StationDatabase database(directory.path());
        database.storeLoad(std::vector{first}, at(1, 9));
        Station second = first;
        change(second);
        // The load also brings a station unknown so far, so the known one is handled next to a
        // newcomer. In the "nothing" case the stored time must still move to the 2nd.
        database.storeLoad(std::vector{second, stationAt(2, 47.3, -1.55)}, at(2, 9));

        EXPECT_THAT(loadOf(database, 1), ::testing::ElementsAre(StoredStation{second, at(2, 9)}))
            << what;
    }
}

// The last listing wins as a whole, not price by price, while the price series takes in the prices
// of both listings.
TEST(StationDatabase, AStationListedTwiceInALoadIsStoredAsItsLastListing)
{
    TemporaryDirectory directory;
    StationDatabase database(directory.path());
    Station stored = stationAt(1, 47.2, -1.55);
    stored.prices.set({FuelType::gazole, 1.739, at(1, 7)});
    stored.prices.set({FuelType::e10, 1.819, at(1, 7)});
    database.storeLoad(std::vector{stored}, at(1, 9));

    Station listed = stored;
    listed.address = "14 rue de la Paix";
    listed.prices.set({FuelType::gazole, 1.749, at(2, 7)});
    Station listedAgain = stored;
    // Drops the e10 price that the stored station and the first listing both have; it must not
    // survive from either.
    listedAgain.prices = {};
    listedAgain.prices.set({FuelType::gazole, 1.759, at(2, 8)});
    // Another station stands between the two listings, so the repetition cannot be found by
    // looking at neighbours alone.
    const std::vector<Station> load{listed, stationAt(2, 47.3, -1.55), listedAgain};
    const StoreCounts counts = database.storeLoad(load, at(2, 9));

    EXPECT_THAT(loadOf(database, 1), ::testing::ElementsAre(StoredStation{listedAgain, at(2, 9)}));
    EXPECT_EQ(counts, (StoreCounts{3, 2}));
    // The first listing's 1.749 is kept here although it was never the current price after the
    // load.
    EXPECT_EQ(database.priceSeries(1, FuelType::gazole, Timestamp()),
              (std::vector<PricePoint>{{at(1, 7), 1.739}, {at(2, 7), 1.749}, {at(2, 8), 1.759}}));
}

// Reads every station within 50 km of the tests' centre; a test that uses it has to place its
// stations inside that circle.
std::map<std::int64_t, Timestamp> storedTimes(StationDatabase& database)
{
    std::map<std::int64_t, Timestamp> times;
    for (const StoredStation& stored : database.stationsNear({47.2, -1.55}, 50))
        times[stored.station.id] = stored.storedAt;
    return times;
}

TEST(StationDatabase, EachStationKeepsTheTimeOfTheLastLoadThatListedIt)
{
    struct Load {
        std::vector<std::int64_t> ids;
        std::map<std::int64_t, Timestamp> times;  // of every stored station after the load
    };
    // Load number n is stored on day n at 09:00. The table covers a load of all stations, of one,
    // of all in another order, of some together with a new one, and of none. In the fourth,
    // stations 1, 3 and 4 move to the 4th while 2, not listed, stays at the 3rd.
    const Load loads[] = {
        {{1, 2, 3}, {{1, at(1, 9)}, {2, at(1, 9)}, {3, at(1, 9)}}},
        {{2}, {{1, at(1, 9)}, {2, at(2, 9)}, {3, at(1, 9)}}},
        {{3, 1, 2}, {{1, at(3, 9)}, {2, at(3, 9)}, {3, at(3, 9)}}},
        {{1, 3, 4}, {{1, at(4, 9)}, {2, at(3, 9)}, {3, at(4, 9)}, {4, at(4, 9)}}},
        {{2, 4}, {{1, at(4, 9)}, {2, at(5, 9)}, {3, at(4, 9)}, {4, at(5, 9)}}},
        {{}, {{1, at(4, 9)}, {2, at(5, 9)}, {3, at(4, 9)}, {4, at(5, 9)}}},
        {{1, 2, 3, 4}, {{1, at(7, 9)}, {2, at(7, 9)}, {3, at(7, 9)}, {4, at(7, 9)}}},
    };
    TemporaryDirectory directory;
    StationDatabase database(directory.path());
    for (std::size_t i = 0; i < std::size(loads); ++i) {
        std::vector<Station> load;
        // Steps of 0.001 degree, about 111 m, give each id its own place, well within the 50 km
        // that storedTimes reads.
        for (const std::int64_t id : loads[i].ids)
            load.push_back(stationAt(id, 47.2 + 0.001 * static_cast<double>(id), -1.55));
        database.storeLoad(load, at(static_cast<int>(i) + 1, 9));
        EXPECT_EQ(storedTimes(database), loads[i].times) << "after load " << i + 1;
    }
}

// A history file may be older than what a load has stored, so an import fills gaps only: station 1
// keeps its address and its time, and station 2, new, takes the import's time.
TEST(StationDatabase, AnImportAddsItsNewStationsAtItsTimeAndLeavesKnownOnesAsTheyWere)
{
    TemporaryDirectory directory;
    StationDatabase database(directory.path());
    const Station known = stationAt(1, 47.2, -1.55);
    database.storeLoad(std::vector{known}, at(1, 9));
    Station knownInTheFile = stationAt(1, 47.2, -1.55);
    knownInTheFile.address = "14 rue de la Paix";
    const Station added = stationAt(2, 47.21, -1.55);
    database.storeImported(std::vector<ImportedStation>{{knownInTheFile, {}}, {added, {}}},
                           at(2, 9));

    EXPECT_THAT(loadOf(database, 1), ::testing::ElementsAre(StoredStation{known, at(1, 9)}));
    EXPECT_THAT(loadOf(database, 2), ::testing::ElementsAre(StoredStation{added, at(2, 9)}));
    // A load after the import renews station 1 only; station 2 must not follow it, nor lose the
    // time the import gave it.
    database.storeLoad(std::vector{known}, at(3, 9));
    EXPECT_EQ(storedTimes(database),
              (std::map<std::int64_t, Timestamp>{{1, at(3, 9)}, {2, at(2, 9)}}));
}

// A file as the version before storings made it: each station row held its own time.
TEST(StationDatabase, ReadsADatabaseWhoseStationsHeldTheirOwnTimes)
{
    TemporaryDirectory directory;
    // The stored form of a time, whole seconds since the epoch, as text to splice into the SQL.
    const auto seconds = [](Timestamp time) {
        return std::to_string(duration_cast<std::chrono::seconds>(time.time_since_epoch()).count());
    };
    {
        // The block closes this connection before StationDatabase opens the same file.
        SqliteConnection connection(directory.path() / "daruvel.sqlite");
        // Builds the schema only as far as version 3, whose station table still ends with a time
        // column.
        migrateSchema(connection, 3);
        // The rows name no columns, so the values follow the order of the version 3 tables.
        // Services are separated by line breaks, and the price is in thousandths: 1739 reads back
        // as 1.739.
        connection.execute(
            "INSERT INTO station VALUES "
            "(1, 47.2, -1.55, '12 rue de la Paix', 'NANTES', '44000', '44', 1, 0, "
            "'Toilettes publiques\nBoutique alimentaire', 'e85', NULL, " +
            seconds(at(1, 9)) +
            "), "
            "(2, 47.21, -1.55, '3 quai Ceineray', 'NANTES', '44000', NULL, 0, 1, '', '', NULL, " +
            seconds(at(2, 9)) +
            "), "
            "(3, 47.22, -1.55, '5 rue Kervégan', 'NANTES', '44000', NULL, 0, 0, '', '', NULL, " +
            seconds(at(1, 9)) +
            ");"
            "INSERT INTO current_price VALUES (1, 'gazole', 1739, " +
            seconds(at(1, 7)) + ");");
    }
    Station first = stationAt(1, 47.2, -1.55);
    first.department = "44";
    first.isHighway = true;
    first.services = {"Toilettes publiques", "Boutique alimentaire"};
    first.temporaryShortages = {FuelType::e85};
    first.prices.set({FuelType::gazole, 1.739, at(1, 7)});
    Station second = stationAt(2, 47.21, -1.55);
    second.address = "3 quai Ceineray";
    second.is24h = true;

    // Opening the file has to carry the old rows over, with their times, into the present layout.
    StationDatabase database(directory.path());
    EXPECT_THAT(loadOf(database, 1), ::testing::ElementsAre(StoredStation{first, at(1, 9)}));
    EXPECT_THAT(loadOf(database, 2), ::testing::ElementsAre(StoredStation{second, at(2, 9)}));
    const auto area = database.storedArea({47.2, -1.55}, 5);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->storedAt, at(1, 9));
    // The two stations stored at one time share it, and a load of one of them renews it alone.
    database.storeLoad(std::vector{first}, at(3, 9));
    EXPECT_EQ(storedTimes(database),
              (std::map<std::int64_t, Timestamp>{{1, at(3, 9)}, {2, at(2, 9)}, {3, at(1, 9)}}));
}

TEST(StationDatabase, KeepsTheLastSearchAcrossOpenings)
{
    TemporaryDirectory directory;
    // The search's own time, 09:40, differs from the 09:00 of its load, so mixing up the two would
    // show.
    const StoredSearch nantes{{47.2184, -1.5536}, 10, "Nantes", at(16, 9, 40)};
    {
        StationDatabase database(directory.path());
        EXPECT_EQ(database.lastSearch(), std::nullopt);
        database.storeLoad({}, at(15, 9), StoredSearch{{45.76, 4.83}, 5, std::nullopt, at(15, 9)});
        database.storeLoad({}, at(16, 9), nantes);
        database.storeLoad({}, at(16, 10));  // a favourites refresh is no search
    }
    // The first database went out of scope with its block, so what is read here comes from the
    // file.
    StationDatabase reopened(directory.path());
    EXPECT_EQ(reopened.lastSearch(), nantes);
}

TEST(StationDatabase, MovesADamagedFileAsideAndStartsAnew)
{
    // Two kinds of damage: bytes that are no SQLite file at all, and a valid opening signature
    // followed by garbage. The length 23 is given because the literal holds a null character,
    // where the string would otherwise end: 15 characters, the null, then 7.
    for (const std::string& damage : {std::string(4096, 'x'),
                                     std::string("SQLite format 3\0garbage", 23) +
                                         std::string(200, '\x7f')}) {
        TemporaryDirectory directory;
        testing::writeFile(directory.path() / "daruvel.sqlite", damage);
        StationDatabase database(directory.path());
        database.storeLoad(std::vector{stationAt(1, 47.2, -1.55)}, at(1, 9));

        EXPECT_TRUE(database.station(1).has_value());
        const auto names = testing::fileNames(directory.path());
        const auto aside = std::find_if(names.begin(), names.end(), [](const std::string& name) {
            return name.starts_with("daruvel.sqlite.corrupt-");
        });
        ASSERT_NE(aside, names.end());
        // The file is moved, not rewritten, so its content can still be looked into afterwards.
        EXPECT_EQ(testing::readFile(directory.path() / *aside), damage);
        // Only the opening that moved it aside tells.
        const SetAsideDatabase told{directory.path() / "daruvel.sqlite", directory.path() / *aside};
        EXPECT_EQ(database.setAside(), told);
        // The file now in place is a sound one, so a second opening has nothing to set aside.
        EXPECT_EQ(StationDatabase(directory.path()).setAside(), std::nullopt);
    }
}

TEST(StationDatabase, LeavesAFileOfALaterVersionAlone)
{
    TemporaryDirectory directory;
    {
        SqliteConnection connection(directory.path() / "daruvel.sqlite");
        // One above the newest version this code knows, which is enough to count as a later one.
        connection.execute("PRAGMA user_version = " + std::to_string(currentSchemaVersion + 1));
    }
    EXPECT_THROW(StationDatabase database(directory.path()), SqliteError);
    // The refusal must leave the file under its own name: no "corrupt" copy beside it, and no new
    // database in its place.
    EXPECT_EQ(testing::fileNames(directory.path()), std::vector<std::string>{"daruvel.sqlite"});
}

}  // namespace
}  // namespace daruvel
