/*
 * Pins down how a page of the price feed becomes records, then stations, and which French message
 * results when it cannot. decodePage turns the JSON text into raw records, and makeStation turns
 * one record into a station or nothing. decodeStationPage does both at once and must agree with
 * the two steps in its values and its errors. decodePlainStationPage is the narrower one-pass
 * route, which gives nothing for a page it does not handle. The decoders take the largest number
 * of records allowed, and one malformed record fails the whole page.
 */
#include "feed/feed_record.hpp"

#include "feed/feed_limits.hpp"
#include "feed/station_page_on_demand.hpp"
#include "support/file_contents.hpp"

#include <gtest/gtest.h>

#include <ranges>
#include <string>

namespace daruvel {
namespace {

using testing::readFile;

TEST(DecodePage, ReadsEveryFieldOfTheFixturePage)
{
    const auto page = decodePage(readFile(DARUVEL_TEST_DATA_DIR "/page.json"), 100);
    ASSERT_TRUE(page) << page.error().message;
    // The total is taken as written and not held against the five records on this page.
    EXPECT_EQ(page->total_count, 1234);
    ASSERT_EQ(page->results.size(), 5U);

    const RawRecord& full = page->results[0];
    EXPECT_EQ(full.id, 44000001);
    // Longitude comes first in RawGeom, then latitude.
    EXPECT_EQ(full.geom, (RawGeom{-1.55362, 47.21837}));
    EXPECT_EQ(full.cp, "44000");
    EXPECT_EQ(full.ville, "NANTES");
    EXPECT_EQ(full.adresse, "12 Rue de Strasbourg");
    EXPECT_EQ(full.pop, "R");
    EXPECT_EQ(full.departement, "Loire-Atlantique");
    EXPECT_EQ(full.gazole_prix, 1.859);
    EXPECT_EQ(full.gazole_maj, "2024-05-13T06:41:00+00:00");
    EXPECT_EQ(full.sp95_prix, std::nullopt);
    EXPECT_EQ(full.sp95_maj, std::nullopt);
    // A price and its date are read independently: this price is kept although its date is absent.
    EXPECT_EQ(full.e10_prix, 1.759);
    EXPECT_EQ(full.e10_maj, std::nullopt);
    EXPECT_EQ(full.e85_prix, 0.3);
    // Dates and lists stay raw text at this stage. This date has no offset, which
    // parseFeedDateTime would refuse, and the shortage list below keeps its blank and its empty
    // entry.
    EXPECT_EQ(full.gplc_maj, "2024-05-12T10:00:00");
    EXPECT_EQ(full.carburants_rupture_temporaire, "E85; GPLc;;E10");
    EXPECT_EQ(full.horaires_automate_24_24, "Oui");
    EXPECT_EQ(full.services_service,
              (std::vector<std::string>{"Boutique alimentaire", "Station de gonflage",
                                        "Lavage automatique"}));
    ASSERT_TRUE(full.horaires);
    // The opening hours are JSON inside a JSON string: decoding removes the outer escapes but
    // leaves the inner text unparsed.
    EXPECT_TRUE(full.horaires->starts_with(R"({"@automate-24-24": "1", "jour": [)"));

    // Missing and null keys are both absent; an integer reads as a number.
    const RawRecord& sparse = page->results[1];
    EXPECT_EQ(sparse.id, 13);
    EXPECT_EQ(sparse.geom, (RawGeom{0, 45.1}));
    EXPECT_EQ(sparse.gazole_prix, 2.0);
    EXPECT_EQ(sparse.cp, std::nullopt);
    EXPECT_EQ(sparse.services_service, std::nullopt);
    EXPECT_EQ(page->results[3].geom, std::nullopt);
    // Comparing with a record that has only these two fields set proves that every other field was
    // left absent.
    RawRecord minimal;
    minimal.id = 16;
    minimal.geom = RawGeom{1.44, 43.6};
    EXPECT_EQ(page->results[4], minimal);
}

// The feed client's one pass reads the records where the page's parser holds them, while the
// opening hours are parsed on the side: the stations must be those of the two steps.
TEST(DecodeStationPage, GivesTheStationsOfDecodePageThenMakeStation)
{
    const std::string body = readFile(DARUVEL_TEST_DATA_DIR "/page.json");
    const auto page = decodePage(body, 100);
    ASSERT_TRUE(page) << page.error().message;
    StationPage expected{page->total_count, {}};
    for (const RawRecord& record : page->results) {
        // A record that makes no station is left out without failing the page, so there can be
        // fewer stations than records.
        if (auto station = makeStation(record)) expected.stations.push_back(std::move(*station));
    }
    // Without a schedule in the reference, the comparison below would say nothing about the
    // opening hours.
    ASSERT_TRUE(expected.stations.front().schedule);

    const auto decoded = decodeStationPage(body, 100);
    ASSERT_TRUE(decoded) << decoded.error().message;
    EXPECT_EQ(*decoded, expected);
}

// decodePage, then makeStation of each record: what decodeStationPage must give.
Expected<StationPage, DecodingError> inTwoSteps(std::string_view body, std::size_t maxRecords)
{
    auto page = decodePage(body, maxRecords);
    // The error passes through unchanged, so that callers can compare it with the one from
    // decodeStationPage.
    if (!page) return std::move(page).error();
    StationPage stations{page->total_count, {}};
    for (const RawRecord& record : page->results) {
        if (auto station = makeStation(record)) stations.stations.push_back(std::move(*station));
    }
    return stations;
}

// A page of the feed's own shape is read in one pass without a document; any other goes to the
// DOM decoder whole, so that a fault past the first records, or in a value the pass would skip
// unread, fails the page as decodePage fails it, and other pages read as they do there.
TEST(DecodeStationPage, ReadsThePlainPagesInOnePassAndOthersAsDecodePage)
{
    std::string fixture = readFile(DARUVEL_TEST_DATA_DIR "/page.json");
    const std::string ignoredKey = ",\n      \"prix_nom\": \"ignored\"";
    // The unknown key is what keeps the fixture from being plain, so it is cut out. The search
    // text includes the line break and indentation; if the fixture were laid out differently, find
    // would give npos and replace would throw.
    const std::string plain = fixture.replace(fixture.find(ignoredKey), ignoredKey.size(), "");
    // Written as it stands in a page body, outer quotes and escaped inner quotes included, so it
    // can be pasted straight after a key.
    const std::string hours = R"("{\"jour\": [{\"@id\": \"1\", \"horaire\": )"
                              R"({\"@ouverture\": \"07.00\", \"@fermeture\": \"19.30\"}}]}")";
    const auto page = [](std::string_view records) {
        return R"({"total_count": 9, "results": [)" + std::string(records) + "]}";
    };
    // The extra text brings its own leading comma and is not checked, which lets a case add fields
    // or break the syntax.
    const auto record = [](std::string_view id, std::string_view more) {
        return R"({"id": )" + std::string(id) + R"(, "geom": {"lon": 2.3, "lat": 48.8})" +
               std::string(more) + "}";
    };
    // A good record to put first, so that the fault in a later one is met after a station has
    // already been read.
    const std::string withHours = record("1", ", \"horaires\": " + hours);
    const struct {
        std::string body;
        // Whether the one-pass reader handles the page itself. False covers malformed pages and
        // also valid ones unlike the feed's own, such as a record with an unknown nested value. A
        // price of 19 digits stays plain; one of 24 does not.
        bool plain;
    } cases[] = {
        {plain, true},
        // The same opening hours twice, the second found by how it is written, then written
        // with blanks around it and an escape it does not need.
        {page(withHours + ", " + withHours), true},
        {page(record("2", ", \"horaires\" :  " + hours + "  ") + ", " +
              record("3",
                     R"(, "horaires": "{\"jour\": [{\"@id\": \"1\", \"@fer\u006De\": \"1\"}]}")")),
         true},
        {page(record("4", R"(, "cp": "1", "cp": "2", "ville": null)")), true},
        {page(withHours + ", " + record("5", R"(, "horaires": "{\"jour\": \q"})")), false},
        {page(withHours + ", " + withHours) + "}", false},
        {page(withHours + ", " + withHours) + " x", false},
        {page(withHours + ", " + withHours + ", "), false},
        {page(withHours + ", " + record("6", ", \"horaires\": " + hours + ": 0")), false},
        {page(record("6", R"(, "gazole_prix": 1.5: 0, "cp": "1": 0)")), false},
        {page(withHours + ", " + record("6", R"(, "x": [1,,2])")), false},
        {page(withHours + ", " + record("6", R"(, "x": tru)")), false},
        {page(withHours) + R"(, "links": [nul])", false},
        {page(record("7", R"(, "gazole_prix": 123456789012345678901234)")), false},
        {page(record("7", R"(, "gazole_prix": 1234567890123456789)")), true},
        {page(record("8", R"(, "x": {"y": [true, null, "z"]})")), false},
        {page(R"({"\u0069d": 9, "geom": {"lon": 2.3, "lat": 48.8, "alt": 3}})"), false},
        {R"({"total_count": 1, "results": [], "total_count": "1"})", false},
        {R"({"results": [], "total_count": 1})", true},
    };
    for (const auto& c : cases) {
        // The expected result is computed by the two steps, so a case only has to give the page
        // and the route it takes.
        const auto expected = inTwoSteps(c.body, 100);
        const auto decoded = decodeStationPage(c.body, 100);
        // Both must succeed or both fail before either side's value or error is read.
        ASSERT_EQ(decoded.hasValue(), expected.hasValue()) << c.body;
        if (expected)
            EXPECT_EQ(*decoded, *expected) << c.body;
        else
            EXPECT_EQ(decoded.error(), expected.error()) << c.body;
        // Equal results do not show which route was taken, so a plain page that fell back to the
        // DOM decoder would go unnoticed without this check.
        EXPECT_EQ(decodePlainStationPage(c.body, 100).has_value(), c.plain) << c.body;
    }
    // Calls the one-pass reader directly, so the fallback cannot supply the stations.
    EXPECT_EQ(decodePlainStationPage(plain, 100), inTwoSteps(plain, 100).value());
    // Too many records is told before any is read, a malformed one after the limit included.
    EXPECT_EQ(decodeStationPage(page(withHours + ", " + withHours + ", 7"), 2).error(),
              inTwoSteps(page(withHours + ", " + withHours + ", 7"), 2).error());
}

// Its own keys in any order, others beside them; of a repeated key the first counts.
TEST(DecodePage, ReadsTheFirstLonAndLatOfAGeom)
{
    // The repeated "lat" and "lon" hold a text and a null, either of which would fail the page if
    // it counted.
    const auto page = decodePage(
        R"({"total_count": 1, "results": [{"id": 1, "geom": {"alt": 3, "lat": 48.8, "lon": 2.3,)"
        R"( "lat": "x", "lon": null}}]})",
        100);
    ASSERT_TRUE(page) << page.error().message;
    EXPECT_EQ(page->results.at(0).geom, (RawGeom{2.3, 48.8}));
}

TEST(DecodePage, AcceptsAnEmptyPageAndUnknownKeys)
{
    const auto page = decodePage(R"({"total_count": 0, "results": [], "links": [{"x": 1}]})", 100);
    ASSERT_TRUE(page) << page.error().message;
    // Unknown keys leave no trace: the result equals a default response, with a total of 0 and no
    // records.
    EXPECT_EQ(*page, RawResponse{});
}

// The message as the user reads it, with French spacing around the punctuation.
std::string message(std::string_view detail)
{
    // The opening and the final full stop are added here, so the tables give only the detail
    // between them.
    std::string text = "Réponse illisible du serveur des prix\u00A0: ";
    for (char c : detail) {
        // Copying byte by byte keeps accented letters intact, because an ASCII byte such as '~'
        // never occurs inside a multi-byte UTF-8 character.
        if (c == '~')
            text += "\u00A0";  // '~' marks a no-break space in the table below
        else
            text += c;
    }
    return text + ".";
}

TEST(DecodePage, FailsTheWholePageOnAnyMalformedRecord)
{
    // The faulty record is placed second, so the message has to say "enregistrement 2": records
    // are counted from 1, and the good one before it does not rescue the page.
    const std::string ok = R"({"id": 1, "geom": {"lon": 2.3, "lat": 48.8}})";
    const auto page = [&](std::string_view secondRecord) {
        return R"({"total_count": 2, "results": [)" + ok + ", " + std::string(secondRecord) + "]}";
    };
    const struct {
        std::string body;
        // A null counts as absent where a value is required. An integer must be written as one:
        // 3.0 and 1e3 are refused despite their whole values, and so is 9223372036854775808, one
        // past the largest signed 64-bit integer, instead of wrapping round.
        std::string_view detail;
    } cases[] = {
        {"", "le texte reçu n’est pas du JSON valide"},
        {R"({"total_count": 1, "results": [})", "le texte reçu n’est pas du JSON valide"},
        {R"({"total_count": 1, "results": []} x)", "le texte reçu n’est pas du JSON valide"},
        {R"([])", "objet JSON attendu"},
        {R"({"results": []})", "clé «~total_count~»~: valeur obligatoire absente"},
        {R"({"total_count": null, "results": []})",
         "clé «~total_count~»~: valeur obligatoire absente"},
        {R"({"total_count": "3", "results": []})", "clé «~total_count~»~: entier attendu"},
        {R"({"total_count": 3.0, "results": []})", "clé «~total_count~»~: entier attendu"},
        {R"({"total_count": 3})", "clé «~results~»~: valeur obligatoire absente"},
        {R"({"total_count": 3, "results": {}})", "clé «~results~»~: liste attendue"},
        {page("7"), "enregistrement 2, objet attendu"},
        {page(R"({"geom": null})"), "enregistrement 2, clé «~id~»~: valeur obligatoire absente"},
        {page(R"({"id": null})"), "enregistrement 2, clé «~id~»~: valeur obligatoire absente"},
        {page(R"({"id": "12"})"), "enregistrement 2, clé «~id~»~: entier attendu"},
        {page(R"({"id": 12.5})"), "enregistrement 2, clé «~id~»~: entier attendu"},
        {page(R"({"id": 1e3})"), "enregistrement 2, clé «~id~»~: entier attendu"},
        {page(R"({"id": 9223372036854775808})"), "enregistrement 2, clé «~id~»~: entier attendu"},
        {page(R"({"id": 1, "geom": [2.3, 48.8]})"),
         "enregistrement 2, clé «~geom~»~: objet attendu"},
        {page(R"({"id": 1, "geom": {"lon": 2.3}})"),
         "enregistrement 2, clé «~geom.lat~»~: valeur obligatoire absente"},
        {page(R"({"id": 1, "geom": {"lon": null, "lat": 1}})"),
         "enregistrement 2, clé «~geom.lon~»~: valeur obligatoire absente"},
        {page(R"({"id": 1, "geom": {"lon": 2.3, "lat": "48.8"}})"),
         "enregistrement 2, clé «~geom.lat~»~: nombre attendu"},
        {page(R"({"id": 1, "cp": 44000})"), "enregistrement 2, clé «~cp~»~: texte attendu"},
        {page(R"({"id": 1, "pop": true})"), "enregistrement 2, clé «~pop~»~: texte attendu"},
        {page(R"({"id": 1, "gazole_prix": "1.859"})"),
         "enregistrement 2, clé «~gazole_prix~»~: nombre attendu"},
        {page(R"({"id": 1, "gplc_maj": 20240513})"),
         "enregistrement 2, clé «~gplc_maj~»~: texte attendu"},
        {page(R"({"id": 1, "services_service": "Laverie"})"),
         "enregistrement 2, clé «~services_service~»~: liste de textes attendue"},
        {page(R"({"id": 1, "services_service": ["Laverie", null]})"),
         "enregistrement 2, clé «~services_service~»~: liste de textes attendue"},
        {page(R"({"id": 1, "horaires": {"jour": []}})"),
         "enregistrement 2, clé «~horaires~»~: texte attendu"},
    };
    for (const auto& c : cases) {
        const auto decoded = decodePage(c.body, 100);
        ASSERT_FALSE(decoded) << c.body;
        EXPECT_EQ(decoded.error().message, message(c.detail)) << c.body;
        // The same text must come out of the combined decoder, so the user reads one message
        // whichever function met the fault.
        const auto stations = decodeStationPage(c.body, 100);
        ASSERT_FALSE(stations) << c.body;
        EXPECT_EQ(stations.error().message, message(c.detail)) << c.body;
    }
}

// A key is known only when every byte matches: one changed anywhere, in a short key or a long
// one, makes a key the decoder ignores, whose value of the wrong type then fails nothing.
TEST(DecodePage, IgnoresAKeyOneByteOffAKnownOne)
{
    // No field of a record accepts true, so the page fails exactly when the key is recognised. The
    // valid id in front keeps a missing id from being the cause.
    const auto body = [](std::string_view key) {
        return R"({"total_count": 1, "results": [{"id": 1, ")" + std::string(key) + R"(": true}]})";
    };
    // The keys come from the comma-separated list itself, so a field added there is covered
    // without touching this test.
    for (const auto known : std::views::split(feedFields, ',')) {
        const std::string key(known.begin(), known.end());
        // Shows first that the exact key is recognised; otherwise the successes below would prove
        // nothing.
        ASSERT_FALSE(decodePage(body(key), 100)) << key;
        ASSERT_FALSE(decodeStationPage(body(key), 100)) << key;
        // Every position is tried: "id" becomes "hd", then "ie". A comparison that skipped part of
        // a long key would be caught at the skipped byte.
        for (std::size_t at = 0; at < key.size(); ++at) {
            std::string changed = key;
            changed[at] ^= 1;  // a letter, digit or '_' stays printable
            EXPECT_TRUE(decodePage(body(changed), 100)) << changed;
            EXPECT_TRUE(decodeStationPage(body(changed), 100)) << changed;
        }
    }
}

TEST(DecodePage, RefusesMoreRecordsThanTheLimitAsked)
{
    const std::string records =
        R"({"total_count": 3, "results": [{"id": 1}, {"id": 2}, {"id": 3}]})";
    // Exactly as many records as the limit is still accepted. One more fails the page, rather than
    // cutting the list short.
    EXPECT_EQ(decodePage(records, 3).value().results.size(), 3u);
    const auto decoded = decodePage(records, 2);
    ASSERT_FALSE(decoded);
    // The number in the message is the limit passed in, not the count of records received.
    EXPECT_EQ(decoded.error().message, message("plus d’enregistrements que les 2 demandés"));
    EXPECT_EQ(decodeStationPage(records, 2).error().message, decoded.error().message);
}

}  // namespace
}  // namespace daruvel
