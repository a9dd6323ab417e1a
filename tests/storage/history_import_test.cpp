/*
 * Runs importHistory on small files written to a temporary directory and reads the outcome back
 * through StationDatabase. Several tests build their file with saintEtienne, which puts the given
 * prix elements into one fixed station, and import it with importInto, which returns the counts,
 * the station and its gazole prices. The files give Paris wall-clock times while the expected
 * values are in UTC, so each expected hour is one or two less than the hour in the XML.
 */
#include "storage/history_import.hpp"

#include "emulator/history_file_generator.hpp"
#include "history_files.hpp"
#include "support/temporary_directory.hpp"
#include "storage/history_source.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace daruvel {
namespace {

using namespace std::chrono;
using testing::TemporaryDirectory;

// Later than every price in the hand-written files, so none of them lies in the future of its
// import.
const Timestamp importedAt = sys_days(year(2026) / 12 / 16) + hours(21);

// Converts nothing: the caller gives the hour already in UTC, so 08:00 in Paris in May is written
// as hour 6.
Timestamp utc(int y, int month, int day, int hour, int minute)
{
    return sys_days(year(y) / month / day) + hours(hour) + minutes(minute);
}

// Saint-Étienne's station, in the files' Latin-1 ("\xC9" is É), with the given prix elements.
std::string saintEtienne(std::string_view prices)
{
    // A hexadecimal escape takes in every hexadecimal digit that follows. "\xC9" ends in time here
    // because R and T are not such digits; before a letter from A to F the literal would have to
    // be split.
    return testing::historyDocument(
        "<pdv id=\"42000001\" latitude=\"4543400\" longitude=\"439000\" cp=\"42000\" pop=\"A\">\n"
        "  <adresse>1 AVENUE DE LA LIB\xC9RATION</adresse><ville>SAINT-\xC9TIENNE</ville>\n"
        "  <horaires automate-24-24=\"1\"><jour id=\"1\" nom=\"Lundi\" ferme=\"\">"
        "<horaire ouverture=\"07.00\" fermeture=\"20.30\"/></jour>"
        "<jour id=\"7\" nom=\"Dimanche\" ferme=\"1\"/></horaires>\n"
        "  <services><service>Station de gonflage</service></services>\n" +
        std::string(prices) +
        "  <rupture id=\"3\" nom=\"E85\" debut=\"2023-01-02 10:00:00\" fin=\"\"/>\n"
        "</pdv>\n");
}

// What one import leaves behind: its counts, then the station and its gazole series as the
// database gives them back.
struct Imported {
    ImportProgress progress;
    std::optional<StoredStation> station;
    std::vector<PricePoint> gazole;
};

// The database lives in `directory`, so a second call with the same directory imports on top of
// what the first one stored. The station read back is the one saintEtienne writes, 42000001.
Imported importInto(const std::filesystem::path& directory, const std::filesystem::path& file)
{
    StationDatabase database(directory);
    // Braced initialisers are evaluated from left to right, so the import is done before the
    // station is read.
    Imported imported{importHistory(database, file, importedAt), database.station(42000001), {}};
    // A default Timestamp is the epoch, which asks for the whole series.
    imported.gazole = database.priceSeries(42000001, FuelType::gazole, Timestamp());
    return imported;
}

// Four runs, two spellings of the prices times two containers, must store exactly the same station
// and prices.
TEST(HistoryImport, ReadsTheStationAndItsPricesInEitherFormPlainOrZipped)
{
    // The older spelling: thousandths of a euro, 1379 for 1.379, and a space between date and
    // time.
    const std::string before2022 = saintEtienne(
        "  <prix nom=\"Gazole\" id=\"1\" maj=\"2021-03-28 01:30:00\" valeur=\"1379\"/>\n"
        "  <prix nom=\"Gazole\" id=\"1\" maj=\"2021-03-28 03:30:00\" valeur=\"1389\"/>\n");
    const std::string since2022 = saintEtienne(
        "  <prix nom=\"Gazole\" id=\"1\" maj=\"2021-03-28T01:30:00\" valeur=\"1.379\"/>\n"
        "  <prix nom=\"Gazole\" id=\"1\" maj=\"2021-03-28T03:30:00\" valeur=\"1.389\"/>\n");
    // Both sides of the night the clocks went forward: an hour apart in Paris, one in UTC.
    const std::vector<PricePoint> expected{{utc(2021, 3, 28, 0, 30), 1.379},
                                           {utc(2021, 3, 28, 1, 30), 1.389}};
    for (const auto& [what, xml] : {std::pair{"thousandths", before2022},
                                    std::pair{"euros", since2022}}) {
        for (const bool zipped : {false, true}) {
            SCOPED_TRACE(std::string(what) + (zipped ? ", zipped" : ", plain"));
            // Each run needs its own directory: in a shared database the later runs would find
            // both prices already there and add none.
            TemporaryDirectory directory;
            const auto file = directory.path() / (zipped ? "annuel.zip" : "annuel.xml");
            zipped ? testing::writeHistoryZip(file, xml) : testing::writeHistoryXml(file, xml);
            const Imported imported = importInto(directory.path() / "data", file);

            EXPECT_EQ(imported.progress.stations, 1U);
            EXPECT_EQ(imported.progress.pricesAdded, 2U);
            // Progress counts bytes of XML, not of the file on disk, so a zipped file reports the
            // size of its unpacked entry.
            EXPECT_EQ(imported.progress.bytesRead, xml.size());
            EXPECT_EQ(imported.gazole, expected);
            ASSERT_TRUE(imported.station.has_value());
            const Station& station = imported.station->station;
            EXPECT_EQ(station.address, "1 AVENUE DE LA LIBÉRATION");
            EXPECT_EQ(station.city, "SAINT-ÉTIENNE");
            // The files hold degrees times 100000: 4543400 is 45.434 and 439000 is 4.39.
            EXPECT_DOUBLE_EQ(station.latitude, 45.434);
            EXPECT_DOUBLE_EQ(station.longitude, 4.39);
            // From pop="A"; the 24h flag below comes from automate-24-24="1" on the opening hours.
            EXPECT_TRUE(station.isHighway);
            EXPECT_TRUE(station.is24h);
            EXPECT_EQ(station.services, ServiceList{"Station de gonflage"});
            ASSERT_TRUE(station.schedule.has_value());
            EXPECT_EQ(station.schedule->days().size(), 2U);
            // Minutes since midnight: 07.00 is 7 * 60 = 420 and 20.30 is 20 * 60 + 30 = 1230.
            EXPECT_EQ(station.schedule->days()[0].ranges, (std::vector<MinuteRange>{{420, 1230}}));
            EXPECT_TRUE(station.schedule->days()[1].closed);
            // The last change of the file is the station's current price.
            EXPECT_EQ(station.prices[FuelType::gazole],
                      (FuelPrice{FuelType::gazole, 1.389, utc(2021, 3, 28, 1, 30)}));
        }
    }
}

// The current price is the latest change whatever its place in the file, the first of two
// at one time; a price the database holds from a later time stays.
TEST(HistoryImport, TheCurrentPriceIsTheLatestChangeOfTheFile)
{
    TemporaryDirectory directory;
    const auto file = directory.path() / "jour.xml";
    // The gazole prices put the latest time first and repeat it last with another price, while
    // SP98 runs in time order. Taking simply the first or the last element would get one of the
    // two fuels wrong.
    testing::writeHistoryXml(
        file,
        saintEtienne(
            "  <prix nom=\"Gazole\" id=\"1\" maj=\"2023-05-04T08:00:00\" valeur=\"1.769\"/>\n"
            "  <prix nom=\"Gazole\" id=\"1\" maj=\"2023-05-02T08:00:00\" valeur=\"1.749\"/>\n"
            "  <prix nom=\"Gazole\" id=\"1\" maj=\"2023-05-04T08:00:00\" valeur=\"1.779\"/>\n"
            "  <prix nom=\"SP98\" id=\"6\" maj=\"2023-05-01T08:00:00\" valeur=\"1.899\"/>\n"
            "  <prix nom=\"SP98\" id=\"6\" maj=\"2023-05-03T08:00:00\" valeur=\"1.909\"/>\n"));
    const Imported imported = importInto(directory.path(), file);
    ASSERT_TRUE(imported.station.has_value());
    const FuelPrices& prices = imported.station->station.prices;
    // 08:00 in Paris in summer is 06:00 UTC. Of the two prices at that time 1.769 stands first in
    // the file, so 1.779 does not replace it.
    EXPECT_EQ(prices[FuelType::gazole],
              (FuelPrice{FuelType::gazole, 1.769, utc(2023, 5, 4, 6, 0)}));
    EXPECT_EQ(prices[FuelType::sp98], (FuelPrice{FuelType::sp98, 1.909, utc(2023, 5, 3, 6, 0)}));

    const auto older = directory.path() / "ancien.xml";
    testing::writeHistoryXml(
        older,
        saintEtienne(
            "  <prix nom=\"Gazole\" id=\"1\" maj=\"2022-01-04T08:00:00\" valeur=\"1.559\"/>\n"));
    // Same directory, so this import meets the stored price of May 2023; the one of January 2022
    // must not displace it.
    EXPECT_EQ(importInto(directory.path(), older).station->station.prices[FuelType::gazole]->price,
              1.769);
}

TEST(HistoryImport, SkipsAPriceThatDoesNotReadAndKeepsTheRest)
{
    TemporaryDirectory directory;
    const auto file = directory.path() / "jour.xml";
    // The three bad prices, an empty value, a date that is none and an unknown fuel, stand between
    // two good ones, so the test also shows that reading goes on after a bad one.
    testing::writeHistoryXml(
        file, saintEtienne(
                  "  <prix nom=\"Gazole\" id=\"1\" maj=\"2023-05-02T08:00:00\" valeur=\"1.749\"/>\n"
                  "  <prix nom=\"Gazole\" id=\"1\" maj=\"2023-05-03T08:00:00\" valeur=\"\"/>\n"
                  "  <prix nom=\"Gazole\" id=\"1\" maj=\"pas de date\" valeur=\"1.759\"/>\n"
                  "  <prix nom=\"Kérosène\" id=\"9\" maj=\"2023-05-03T08:00:00\" valeur=\"1.9\"/>\n"
                  "  <prix nom=\"Gazole\" id=\"1\" maj=\"2023-05-04T08:00:00\" valeur=\"1.769\"/>\n"));
    const Imported imported = importInto(directory.path(), file);

    EXPECT_EQ(imported.progress.skippedPrices, 3U);
    EXPECT_EQ(imported.gazole, (std::vector<PricePoint>{{utc(2023, 5, 2, 6, 0), 1.749},
                                                        {utc(2023, 5, 4, 6, 0), 1.769}}));
}

// Importing a file again must be harmless: prices already stored are recognised by their own time
// and value, not by the time of the import, which differs by an hour between the runs.
TEST(HistoryImport, ASecondRunOfTheSameFileAddsNothing)
{
    TemporaryDirectory directory;
    const auto file = directory.path() / "annuel.xml";
    std::ofstream out(file, std::ios::binary);
    writeHistoryFile({.stations = 40, .days = 30, .seed = 7}, out);
    // Flushes the stream; the import opens the file by its path and could otherwise find its end
    // missing.
    out.close();

    StationDatabase database(directory.path());
    const ImportProgress first = importHistory(database, file, importedAt);
    const ImportProgress second = importHistory(database, file, importedAt + hours(1));
    EXPECT_EQ(first.stations, 40U);
    // Only a lower bound, 40 * 15 = 600 prices, so the test does not depend on the generator's
    // exact output.
    EXPECT_GT(first.pricesAdded, 40U * 15);
    EXPECT_EQ(first.skippedPrices + first.skippedStations, 0U);
    // Stations are counted as they are read, known or not, so the second run reports 40 again
    // while adding no price.
    EXPECT_EQ(second.stations, 40U);
    EXPECT_EQ(second.pricesAdded, 0U);
}

TEST(HistoryImport, ReportsABrokenFileAfterKeepingWhatCameBefore)
{
    TemporaryDirectory directory;
    const auto file = directory.path() / "tronque.xml";
    const std::string whole = testing::historyDocument(
        "<pdv id=\"1\" latitude=\"4700000\" longitude=\"-150000\" cp=\"44000\" pop=\"R\">"
        "<prix nom=\"Gazole\" id=\"1\" maj=\"2023-05-02T08:00:00\" valeur=\"1.749\"/></pdv>\n");
    // The pdv element stays complete and only the document's end is damaged, so the error comes
    // after a station that could be read.
    testing::writeHistoryXml(file, whole.substr(0, whole.size() - 8));  // the end tag cut

    StationDatabase database(directory.path());
    EXPECT_THROW(importHistory(database, file, importedAt), HistorySourceError);
    // The exception does not undo the import: the price read before the break is in the database.
    EXPECT_EQ(database.priceSeries(1, FuelType::gazole, Timestamp()).size(), 1U);
    EXPECT_THROW(importHistory(database, directory.path() / "absent.xml", importedAt),
                 HistorySourceError);
}

}  // namespace
}  // namespace daruvel
