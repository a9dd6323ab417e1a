/*
 * Checks how a raw feed record becomes a Station. A page body goes through decodePage, each
 * RawRecord it yields goes through makeStation, and the result is compared with values written out
 * by hand. The first and last tests read a page from disk, while the others build one record in
 * memory and set just the raw fields they are about. makeStation answers with an empty optional
 * when it drops a record, so a test first asserts that a station came back before it looks inside.
 */
#include "model/feed_record.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <latch>
#include <sstream>
#include <thread>

namespace daruvel {
namespace {

using namespace std::chrono;

// Reads in binary mode so that the bytes reach the decoder unchanged. A file that cannot be opened
// raises no error here and gives an empty string.
std::string fixturePage()
{
    std::ifstream file(std::string(DARUVEL_TEST_DATA_DIR) + "/page.json", std::ios::binary);
    std::ostringstream body;
    body << file.rdbuf();
    return body.str();
}

// Fills in just the id and the position; a test adds the fields it needs. Passing std::nullopt
// makes a record without a position.
RawRecord recordAt(std::optional<RawGeom> geom)
{
    RawRecord record;
    record.id = 1;
    record.geom = geom;
    return record;
}

// Longitude comes first in RawGeom, unlike the latitude-first order of Coordinate. The position
// only has to be one that makeStation keeps, so that a test on another field is not stopped by a
// dropped record.
RawRecord placed()
{
    return recordAt(RawGeom{2.35, 48.85});
}

TEST(MakeStation, MapsTheFixturePageRecordByRecord)
{
    auto page = decodePage(fixturePage(), 100);
    ASSERT_TRUE(page) << page.error().message;

    Station full;
    full.id = 44000001;
    full.latitude = 47.21837;
    full.longitude = -1.55362;
    full.address = "12 Rue de Strasbourg";
    full.city = "NANTES";
    full.postalCode = "44000";
    full.department = "Loire-Atlantique";
    full.is24h = true;
    full.services = {"Boutique alimentaire", "Station de gonflage", "Lavage automatique"};
    // 06h41 in Paris, summer time.
    full.prices.set({FuelType::gazole, 1.859, sys_days{2024y / May / 13} + 4h + 41min});
    full.prices.set({FuelType::e10, 1.759, std::nullopt});   // no date given
    full.prices.set({FuelType::sp98, 1.929, std::nullopt});  // fractional seconds
    full.prices.set({FuelType::gplc, 0.999, std::nullopt});  // no zone designator
    // E10 and GPLc also have a price above: a shortage and a price can stand side by side.
    full.temporaryShortages = {FuelType::e85, FuelType::gplc, FuelType::e10};
    // Periods are minutes since midnight: 420 to 720 is 07h00 to 12h00, and 840 to 1170 is 14h00
    // to 19h30. The flag marks a closed day, which here has no periods.
    full.schedule = WeekSchedule{{
        {1, "Lundi", false, {{420, 720}, {840, 1170}}},
        {7, "Dimanche", true, {}},
    }};
    // The lvalue call has to come first, because the next line gives the record up with std::move
    // and may leave it emptied. Both ways must build the same station.
    EXPECT_EQ(makeStation(page->results[0]), full);
    EXPECT_EQ(makeStation(std::move(page->results[0])), full);

    // Members left unset, such as the longitude, keep the defaults of Station.
    Station motorway;
    motorway.id = 13;
    motorway.latitude = 45.1;
    motorway.address = "Adresse inconnue";
    motorway.isHighway = true;
    motorway.prices.set({FuelType::gazole, 2.0, std::nullopt});
    EXPECT_EQ(makeStation(page->results[1]), motorway);

    EXPECT_EQ(makeStation(page->results[2]), std::nullopt);  // lon 0, lat 0
    EXPECT_EQ(makeStation(page->results[3]), std::nullopt);  // no position
    ASSERT_TRUE(makeStation(page->results[4]));
}

// A position is missing when there is none or when both coordinates are zero, and -0.0 compares
// equal to 0. A single zero is a real place: longitude 0 with latitude 45.1 lies on the Greenwich
// meridian.
TEST(MakeStation, DropsOnlyRecordsWithoutAPosition)
{
    const struct {
        std::optional<RawGeom> geom;
        bool kept;
    } cases[] = {
        {std::nullopt, false},    {RawGeom{0, 0}, false},  {RawGeom{-0.0, 0}, false},
        {RawGeom{0, 45.1}, true}, {RawGeom{2.3, 0}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(makeStation(recordAt(c.geom)).has_value(), c.kept)
            << (c.geom ? c.geom->lon : -1) << " " << (c.geom ? c.geom->lat : -1);
    }
}

// The lower bound is exclusive and the upper one inclusive: 0.3 is refused and 0.301 kept, 5.0 is
// kept and 5.001 refused. A refused price leaves the station itself in place.
TEST(MakeStation, KeepsOnlyPricesWithinTheRealRange)
{
    const struct {
        std::optional<double> price;
        bool kept;
    } cases[] = {
        {std::nullopt, false}, {-1.5, false}, {0, false},     {0.3, false},   {0.301, true},
        {1.859, true},         {5.0, true},   {5.001, false}, {9.999, false}, {1e300, false},
    };
    for (const auto& c : cases) {
        RawRecord record = placed();
        record.gazole_prix = c.price;
        // The date is valid in every case, so only the price can decide the outcome.
        record.gazole_maj = "2024-05-13T06:41:00+00:00";
        const auto station = makeStation(record);
        ASSERT_TRUE(station);
        EXPECT_EQ(station->price(FuelType::gazole).has_value(), c.kept) << c.price.value_or(-99);
    }
}

TEST(MakeStation, ReadsEachFuelUnderItsOwnKeys)
{
    RawRecord record = placed();
    // SP95 gets no date, so its price must come through with an empty one.
    record.sp95_prix = 1.95;
    record.e85_prix = 0.85;
    record.e85_maj = "2024-05-13T08:00:00+02:00";
    record.gplc_prix = 1.05;
    record.gplc_maj = "2024-05-13T08:00:00+00:00";  // Paris digits labelled UTC
    const auto station = makeStation(record);
    ASSERT_TRUE(station);
    FuelPrices expected;
    expected.set({FuelType::sp95, 1.95, std::nullopt});
    // 08:00 at +02:00 is 06:00 UTC. GPLc reaches the same instant from a +00:00 label, because its
    // digits are read as Paris time, two hours ahead of UTC in May.
    expected.set({FuelType::e85, 0.85, sys_days{2024y / May / 13} + 6h});
    expected.set({FuelType::gplc, 1.05, sys_days{2024y / May / 13} + 6h});
    EXPECT_EQ(station->prices, expected);
}

// The text is split at semicolons, each piece is trimmed and then compared with case. Empty pieces
// count for nothing and repeats collapse in the set. A comma does not separate, so "Gazole, SP95"
// is one unknown name.
TEST(MakeStation, ReadsShortagesByExactName)
{
    const struct {
        std::string_view text;
        FuelSet shortages;
    } cases[] = {
        {"E85; GPLc;;E10", {FuelType::e85, FuelType::gplc, FuelType::e10}},
        {"GPL", {}},
        {"gplc", {}},
        {"", {}},
        {";;", {}},
        {"Gazole;Gazole; Gazole ", {FuelType::gazole}},
        {"\tSP95\u00A0;\u2003SP98\u3000", {FuelType::sp95, FuelType::sp98}},  // Unicode spaces
        {"E10\n", {}},  // a line break is not trimmed
        {"Gazole, SP95", {}},
    };
    for (const auto& c : cases) {
        RawRecord record = placed();
        record.carburants_rupture_temporaire = std::string(c.text);
        record.gazole_prix = 1.8;
        const auto station = makeStation(record);
        ASSERT_TRUE(station);
        EXPECT_EQ(station->temporaryShortages, c.shortages) << c.text;
        EXPECT_EQ(station->price(FuelType::gazole), 1.8) << "a shortage keeps the price";
    }
}

// Case and trailing spaces matter, and an absent value reads as false rather than as unknown.
TEST(MakeStation, FlagsNeedTheExactFeedValue)
{
    const struct {
        std::optional<std::string> pop;
        std::optional<std::string> automate;
        bool isHighway;
        bool is24h;
    } cases[] = {
        {"A", "Oui", true, true},
        {"a", "oui", false, false},
        {"R", "Non", false, false},
        {"A ", "OUI", false, false},
        {std::nullopt, std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        RawRecord record = placed();
        record.pop = c.pop;
        record.horaires_automate_24_24 = c.automate;
        const auto station = makeStation(record);
        ASSERT_TRUE(station);
        EXPECT_EQ(station->isHighway, c.isHighway) << c.pop.value_or("(absent)");
        EXPECT_EQ(station->is24h, c.is24h) << c.automate.value_or("(absent)");
    }
}

TEST(MakeStation, KeepsTextsAsTheFeedGivesThem)
{
    RawRecord record = placed();
    record.adresse = "  route de Paris ";
    record.ville = "SAINT-ÉTIENNE";
    // The department is given as empty while the postal code is never set; both must end up as an
    // empty string.
    record.departement = "";
    record.services_service = std::vector<std::string>{"Laverie", "Boutique alimentaire"};
    const auto station = makeStation(record);
    ASSERT_TRUE(station);
    EXPECT_EQ(station->address, "  route de Paris ");
    EXPECT_EQ(station->city, "SAINT-ÉTIENNE");
    EXPECT_EQ(station->postalCode, "");
    EXPECT_EQ(station->department, "");
    EXPECT_EQ(station->services, (std::vector<std::string>{"Laverie", "Boutique alimentaire"}));
}

// Fetches decode their pages on their own threads at the same time.
TEST(MakeStation, DecodesOnSeveralThreadsAtOnce)
{
    const std::string body = fixturePage();
    // The threads share only the constant body; each call decodes its own page.
    const auto decodeAll = [&body] {
        const auto page = decodePage(body, 100);
        std::vector<std::optional<Station>> stations;
        for (const RawRecord& record : page->results) {
            stations.push_back(makeStation(record));
        }
        return stations;
    };
    // Decoded before any thread starts, as the reference for the concurrent rounds.
    const auto expected = decodeAll();
    std::vector<int> mismatches(4, 0);
    // Holds every thread until the last has arrived, so that the decoding really overlaps.
    std::latch start(static_cast<std::ptrdiff_t>(mismatches.size()));
    std::vector<std::jthread> threads;
    // Each thread writes its own element and the vector is never resized, so the counters need no
    // lock.
    for (int& count : mismatches) {
        threads.emplace_back([&] {
            start.arrive_and_wait();
            for (int round = 0; round < 2000; ++round) count += decodeAll() != expected;
        });
    }
    // Destroying a jthread joins it, so the counters are final before they are read.
    threads.clear();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace daruvel
