/*
 * Checks how makeStation turns a decoded feed record into a Station, or into nothing when the
 * record has no usable position. One test runs a whole fixture page through decodePage and
 * makeStation and compares it with a golden file. The others start from a minimal placed record,
 * set the few fields under test and look at the matching part of the station. The last one repeats
 * the decoding on several threads and expects the result of a single one.
 */
#include "feed/feed_record.hpp"
#include "support/file_contents.hpp"
#include "support/golden_file.hpp"
#include "support/station_text.hpp"

#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

namespace daruvel {
namespace {

using namespace std::chrono;
using testing::matchesGoldenFile;
using testing::readFile;
using testing::stationsText;

// Only the id and position are filled in; the other fields keep their defaults, so each test shows
// exactly what it depends on.
RawRecord recordAt(std::optional<RawGeom> geom)
{
    RawRecord record;
    record.id = 1;
    record.geom = geom;
    return record;
}

// RawGeom takes the longitude first, then the latitude.
RawRecord placed()
{
    return recordAt(RawGeom{2.35, 48.85});
}

// The fixture page as the stations it makes, every field of each. Records without a position
// (or at lon 0, lat 0) make none. What the golden file shows: the first station's gazole at
// 06h41 in Paris, summer time, so 04:41 UTC; no time for a price given without a date, with
// fractional seconds or without a zone designator; the second station on a motorway with the
// "Adresse inconnue" of a record without an address.
TEST(DecodeGolden, FixturePageMakesTheseStations)
{
    auto page = decodePage(readFile(DARUVEL_TEST_DATA_DIR "/page.json"), 100);
    ASSERT_TRUE(page) << page.error().message;

    std::vector<Station> copied;
    std::vector<Station> moved;
    for (RawRecord& record : page->results) {
        // The copy has to come first: the call below moves from the record, whose contents can't
        // be relied on afterwards.
        if (auto station = makeStation(record)) copied.push_back(std::move(*station));
        if (auto station = makeStation(std::move(record))) moved.push_back(std::move(*station));
    }
    EXPECT_EQ(moved, copied) << "moving a record gives the station copying it does";
    EXPECT_TRUE(matchesGoldenFile(stationsText(copied), DARUVEL_TEST_DATA_DIR "/page.stations.json"));
}

TEST(MakeStation, DropsOnlyRecordsWithoutAPosition)
{
    // A position is refused only if both coordinates are 0, and -0.0 counts as 0. A station on the
    // Greenwich meridian or on the equator is kept.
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

TEST(MakeStation, KeepsOnlyPricesWithinTheRealRange)
{
    // The lower bound is excluded and the upper one included: 0.3 is dropped and 0.301 kept, 5.0
    // kept and 5.001 dropped. A price outside the range costs only the price, never the station.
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
        // The same valid date goes with each price, so the price alone decides the outcome.
        record.gazole_maj = "2024-05-13T06:41:00+00:00";
        const auto station = makeStation(record);
        ASSERT_TRUE(station);
        EXPECT_EQ(station->price(FuelType::gazole).has_value(), c.kept) << c.price.value_or(-99);
    }
}

TEST(MakeStation, ReadsEachFuelUnderItsOwnKeys)
{
    RawRecord record = placed();
    record.sp95_prix = 1.95;
    record.e85_prix = 0.85;
    record.e85_maj = "2024-05-13T08:00:00+02:00";
    record.gplc_prix = 1.05;
    record.gplc_maj = "2024-05-13T08:00:00+00:00";  // Paris digits labelled UTC
    const auto station = makeStation(record);
    ASSERT_TRUE(station);
    // Both dated prices come to 06:00 UTC: 08:00+02:00 by its own offset, and 08:00 labelled UTC
    // because its digits are read as Paris summer time, two hours ahead. The sp95 price has no
    // date and is kept without a time.
    FuelPrices expected;
    expected.set({FuelType::sp95, 1.95, std::nullopt});
    expected.set({FuelType::e85, 0.85, sys_days{2024y / May / 13} + 6h});
    expected.set({FuelType::gplc, 1.05, sys_days{2024y / May / 13} + 6h});
    EXPECT_EQ(station->prices, expected);
}

TEST(MakeStation, ReadsShortagesByExactName)
{
    // Names are separated by semicolons only, so "Gazole, SP95" is one unknown name. Empty pieces
    // are skipped, spaces around a name are trimmed, repeats collapse in the set, and the letter
    // case has to match.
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

TEST(MakeStation, FlagsNeedTheExactFeedValue)
{
    // Neither another letter case nor a trailing space is tolerated; an absent value counts as
    // false.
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
    // Spaces, capitals and accents pass through untouched. The postal code is left unset and comes
    // out as an empty text, just as the department given as empty does.
    RawRecord record = placed();
    record.adresse = "  route de Paris ";
    record.ville = "SAINT-ÉTIENNE";
    record.departement = "";
    record.services_service = std::vector<std::string>{"Laverie", "Boutique alimentaire"};
    const auto station = makeStation(record);
    ASSERT_TRUE(station);
    EXPECT_EQ(station->address, "  route de Paris ");
    EXPECT_EQ(station->city, "SAINT-ÉTIENNE");
    EXPECT_EQ(station->postalCode, "");
    EXPECT_EQ(station->department, "");
    EXPECT_EQ(station->services, (ServiceList{"Laverie", "Boutique alimentaire"}));
}

// Fetches decode their pages on their own threads at the same time.
TEST(MakeStation, DecodesOnSeveralThreadsAtOnce)
{
    const std::string body = readFile(DARUVEL_TEST_DATA_DIR "/page.json");
    // Each call decodes the page afresh; the threads share only the body, which is read and never
    // changed.
    const auto decodeAll = [&body] {
        const auto page = decodePage(body, 100);
        std::vector<std::optional<Station>> stations;
        for (const RawRecord& record : page->results) {
            stations.push_back(makeStation(record));
        }
        return stations;
    };
    // Computed before the threads start, as the single-threaded reference they only read.
    const auto expected = decodeAll();
    // One counter per thread, so no two threads write to the same element. The vector must not
    // grow while they run, since each holds a reference into it.
    std::vector<int> mismatches(4, 0);
    // Counts the four threads and not the main one, so the decoding begins only once all of them
    // are waiting, which makes the rounds overlap.
    std::latch start(static_cast<std::ptrdiff_t>(mismatches.size()));
    std::vector<std::jthread> threads;
    for (int& count : mismatches) {
        threads.emplace_back([&] {
            start.arrive_and_wait();
            // The comparison adds 1 for each round that differs from the reference and 0
            // otherwise.
            for (int round = 0; round < 2000; ++round) count += decodeAll() != expected;
        });
    }
    // Destroying a jthread joins it, so the counters are final, and safe to read, only after this
    // line.
    threads.clear();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace daruvel
