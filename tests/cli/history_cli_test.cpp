// `history import` and `history ID` as a user runs them: a separate process on a database
// folder of the test's own.

#include "cli_process.hpp"
#include "emulator/history_file_generator.hpp"
#include "support/temporary_directory.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sys/stat.h>

namespace daruvel {
namespace {

using test::Outcome;
using test::runCli;
using ::testing::HasSubstr;

// Rennes in the files' Latin-1 form, two diesel prices around the spring clock change.
constexpr std::string_view rennes =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<pdv_liste>\n"
    "<pdv id=\"35000001\" latitude=\"4811000\" longitude=\"-168000\" cp=\"35000\" pop=\"R\">"
    "<adresse>2 BOULEVARD DE S\xC9VIGN\xC9</adresse><ville>RENNES</ville>"
    "<prix nom=\"Gazole\" id=\"1\" maj=\"2024-03-30T18:00:00\" valeur=\"1.809\"/>"
    "<prix nom=\"Gazole\" id=\"1\" maj=\"2024-03-31T09:15:00\" valeur=\"1.789\"/>"
    "<prix nom=\"E10\" id=\"5\" maj=\"2024-03-31T09:15:00\" valeur=\"1.859\"/>"
    "</pdv>\n</pdv_liste>\n";

// GoogleTest builds a new fixture for each test, so a test starts with its own folder. Calls to
// cli() within one test share that folder, which lets a later command read what an earlier import
// stored.
class HistoryCliTest : public ::testing::Test {
protected:
    // Puts the two folder options around the command word, so {"history", "99"} becomes
    // --config-dir X history --data-dir Y 99. At least one argument is needed: the second
    // insertion point is computed as begin() + 3.
    Outcome cli(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), {"--config-dir", (folder_.path() / "config").string()});
        // After the first insertion the command word sits at index 2, so index 3 is just behind
        // it. With {"history"} alone this is end(), which is still a valid place to insert.
        arguments.insert(arguments.begin() + 3, {"--data-dir", (folder_.path() / "data").string()});
        return runCli(std::move(arguments));
    }

    // Writes the bytes unchanged, with no text conversion, and returns the path to pass to the
    // program. A name used twice in one test replaces the earlier content.
    std::string writeFile(std::string_view name, std::string_view bytes)
    {
        const auto file = folder_.path() / name;
        // The stream is a temporary, destroyed at the end of this statement, so the data is
        // flushed and the file closed before another process opens it.
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }

    testing::TemporaryDirectory folder_;
};

TEST_F(HistoryCliTest, ImportsAFileOnceAndPrintsAStationsSeries)
{
    const std::string file = writeFile("jour.xml", rennes);
    const Outcome first = cli({"history", "import", file});
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, "Import terminé : 1 station lue, 3 prix ajoutés.\n");
    EXPECT_EQ(first.err, "");  // no progress line off a terminal
    // The same file against the same database: the station is read again, but its three prices are
    // already stored and none is added. French treats zero as singular, hence "0 prix ajouté".
    const Outcome second = cli({"history", "import", file});
    EXPECT_EQ(second.out, "Import terminé : 1 station lue, 0 prix ajouté.\n");

    // A fixed --now keeps the March prices inside the 30-day window whatever day the test runs.
    // With no --fuel the table shows Gazole, so the E10 price is left out. The first row has no
    // earlier price to compare with; the second gives 1.789 - 1.809 = -0.020 €, printed as 2,0 cts
    // behind a U+2212 minus sign.
    const Outcome table = cli({"history", "35000001", "--now", "2024-04-01T00:00:00Z"});
    EXPECT_EQ(table.exitCode, 0) << table.err;
    EXPECT_EQ(table.out,
              "Gazole · 2 Boulevard De Sévigné, 35000 Rennes · 30 derniers jours\n"
              "Min 1,789 € · Max 1,809 €\n"
              "\n"
              "Date              Prix     Écart\n"
              "30/03/2024 18:00  1,809 €\n"
              "31/03/2024 09:15  1,789 €  \u22122,0 cts\n");

    // One day before --now is 2024-03-31T00:00:00Z, the expected start. The price is stamped 09:15
    // Paris time, some hours after the change to UTC+2, so it comes out as 07:15Z.
    const Outcome json =
        cli({"history", "35000001", "--fuel", "e10", "--days", "1", "--json", "--now",
             "2024-04-01T00:00:00Z"});
    EXPECT_EQ(json.exitCode, 0) << json.err;
    const auto document = nlohmann::json::parse(json.out);
    EXPECT_EQ(document["fuel"], "e10");
    EXPECT_EQ(document["from"], "2024-03-31T00:00:00Z");
    // Comparing parsed values rather than text makes key order and spacing irrelevant.
    EXPECT_EQ(document["points"], nlohmann::json::parse(
                                      R"([{"at": "2024-03-31T07:15:00Z", "price": 1.859,
                                           "priceText": "1,859 €"}])"));
}

TEST_F(HistoryCliTest, ImportsAGeneratedYearInThousandths)
{
    std::ostringstream year;
    writeHistoryFile({.stations = 30, .days = 365, .seed = 5, .thousandths = true}, year);
    const Outcome imported = cli({"history", "import", writeFile("annuel.xml", year.str())});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    // Checks the station count but leaves the number of prices open, since that depends on what
    // the generator writes.
    EXPECT_THAT(imported.out, ::testing::StartsWith("Import terminé : 30 stations lues, "));
    EXPECT_THAT(imported.out, ::testing::Not(HasSubstr("illisible")));
}

// What a real archive holds beside good prices: placeholders and typing slips far outside any
// price, the microseconds of the files up to 2014, stations without a position or with one
// off the Earth.
constexpr std::string_view mixedArchive =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<pdv_liste>\n"
    "<pdv id=\"35000001\" latitude=\"4811000\" longitude=\"-168000\" cp=\"35000\" pop=\"R\">"
    "<adresse>2 BOULEVARD DE SEVIGNE</adresse><ville>RENNES</ville>"
    "<prix nom=\"Gazole\" id=\"1\" maj=\"2013-09-23 09:19:53.795804\" valeur=\"1389\"/>"
    "<prix nom=\"Gazole\" id=\"1\" maj=\"2024-03-30T18:00:00\" valeur=\"99999999999999999999999\"/>"
    "<prix nom=\"Gazole\" id=\"1\" maj=\"2024-03-30T18:01:00\" valeur=\"0.0001\"/>"
    "<prix nom=\"Gazole\" id=\"1\" maj=\"2024-03-30T18:02:00\" valeur=\"100\"/>"
    "<prix nom=\"Gazole\" id=\"1\" maj=\"2024-03-30T18:03:00\" valeur=\"1000000\"/>"
    "<prix nom=\"Gazole\" id=\"1\" maj=\"2024-03-30T18:04:00\" valeur=\"9.999\"/>"
    "<prix nom=\"Gazole\" id=\"1\" maj=\"2024-03-31T09:15:00\" valeur=\"1.789\"/>"
    "</pdv>\n"
    "<pdv id=\"35000002\" latitude=\"\" longitude=\"\" cp=\"35000\" pop=\"R\">"
    "<adresse>SANS COORDONNEES</adresse><ville>RENNES</ville>"
    "<prix nom=\"Gazole\" id=\"1\" maj=\"2024-03-31 10:00:00\" valeur=\"1.759\"/>"
    "</pdv>\n"
    "<pdv id=\"35000003\" latitude=\"9999999999\" longitude=\"-168000\" cp=\"35000\" pop=\"R\">"
    "<adresse>1 RUE DU POLE</adresse><ville>RENNES</ville>"
    "<prix nom=\"Gazole\" id=\"1\" maj=\"2024-03-31 11:00:00\" valeur=\"1.769\"/>"
    "</pdv>\n</pdv_liste>\n";

// Of the first station's seven prices, 1389 (read as 1.389) and 1.789 are kept and five are
// rejected; the other two stations bring one each, giving 4. The empty coordinates are not counted
// as out of bounds, so the report mentions a single position.
TEST_F(HistoryCliTest, KeepsRealPricesOnlyAndStationsWithoutAPositionByTheirId)
{
    const Outcome imported = cli({"history", "import", writeFile("annuel.xml", mixedArchive)});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out,
              "Import terminé : 3 stations lues, 4 prix ajoutés, 5 prix hors bornes ignorés, "
              "1 position hors bornes ignorée.\n");

    // What the JSON series of one station must hold: whether its "station" entry is filled in, and
    // its prices from oldest to newest.
    struct Expected {
        const char* id;
        bool located;
        std::vector<double> prices;
    };
    const Expected stations[] = {
        {"35000001", true, {1.389, 1.789}},
        {"35000002", false, {1.759}},
        {"35000003", false, {1.769}},
    };
    for (const auto& [id, located, prices] : stations) {
        // 36500 days is about a century, enough for the window to include the 2013 price.
        const Outcome series = cli({"history", id, "--days", "36500", "--json", "--now",
                                    "2024-04-01T00:00:00Z"});
        // Stops here on failure, because parsing an empty or non-JSON output would throw and hide
        // the message.
        ASSERT_EQ(series.exitCode, 0) << id << series.err;
        const auto document = nlohmann::json::parse(series.out);
        // A station without a usable position must still have the "station" key, with a null
        // value: indexing a const json object with a missing key is undefined.
        EXPECT_EQ(!document["station"].is_null(), located) << id;
        std::vector<double> read;
        for (const auto& point : document["points"]) read.push_back(point["price"]);
        EXPECT_EQ(read, prices) << id;
    }
    // 2013's Paris wall-clock time, its microseconds dropped.
    const Outcome first = cli({"history", "35000001", "--days", "36500", "--json", "--now",
                               "2024-04-01T00:00:00Z"});
    // September is summer time, so 09:19:53 becomes 07:19:53Z. Rounding .795804 up would have
    // given 54 seconds.
    EXPECT_EQ(nlohmann::json::parse(first.out)["points"][0]["at"], "2013-09-23T07:19:53Z");

    // Offline, only the located station is found, at its last real price, and the warning
    // dates that price, not the import made a moment ago.
    const Outcome offline = cli({"search", "--offline", "--at", "48.11,-1.68", "--fuel",
                                 "gazole", "--any-age", "--json", "--now",
                                 "2024-06-30T00:00:00Z"});
    ASSERT_EQ(offline.exitCode, 0) << offline.err;
    const auto found = nlohmann::json::parse(offline.out)["stations"];
    // Must hold before found[0] is read, since indexing past the end of a const array is
    // undefined.
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0]["id"], 35000001);
    // The match ends before the age itself, so its wording can change without breaking this test.
    EXPECT_THAT(offline.err, HasSubstr("le plus ancien du 31/03 à 09:15 (il y a "));
}

TEST_F(HistoryCliTest, LibxmlErrorsReachTheUserOnlyAsTheImportsOwnReport)
{
    const std::string header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pdv_liste>\n";
    // Each entry breaks XML in a different way. U+009B followed by 2J is a terminal's clear-screen
    // sequence; the literal is split there because a hex escape would otherwise swallow the 2. In
    // the third file, C3 announces a two-byte character but 28 is not a continuation byte.
    const std::pair<const char*, std::string> files[] = {
        // Past libxml2's 10 MB limit on one text node, with C1 bytes it used to echo.
        {"huge text node", header + "<pdv id=\"1\" latitude=\"4811000\" longitude=\"-168000\">"
                                    "<adresse>" + std::string(10'000'100, 'A') +
                               "\xC2\x9B" "2J</adresse></pdv></pdv_liste>\n"},
        {"mismatched tag", header + "<pdv id=\"1\"></adresse></pdv_liste>\n"},
        {"not UTF-8", header + "<pdv id=\"1\"><adresse>\xC3\x28</adresse></pdv></pdv_liste>\n"},
        {"undeclared entity", header + "<pdv id=\"1\"><ville>&nulle;</ville></pdv></pdv_liste>\n"},
    };
    for (const auto& [what, bytes] : files) {
        const Outcome outcome = cli({"history", "import", writeFile("casse.xml", bytes)});
        EXPECT_EQ(outcome.exitCode, 1) << what;
        // Matching from the start also proves that nothing was written to the error stream ahead
        // of the program's own message.
        EXPECT_THAT(outcome.err, ::testing::StartsWith("Fichier d'historique illisible")) << what;
        // Words typical of libxml2's own diagnostics; finding one would mean its text leaked
        // through.
        for (const char* english : {"error", "parser", "huge", "xmlSAX2"})
            EXPECT_THAT(outcome.err, ::testing::Not(HasSubstr(english))) << what;
        EXPECT_THAT(outcome.err, ::testing::Not(HasSubstr("\xC2\x9B"))) << what;
    }
}

TEST_F(HistoryCliTest, SaysWhatWentWrongInFrench)
{
    // The first 200 bytes end inside the first prix tag, so the document is cut off with its
    // elements still open.
    const std::string broken = writeFile("casse.xml", rennes.substr(0, 200));
    const std::string fifo = (folder_.path() / "tube.xml").string();
    // Nobody opens the other end of this pipe. An import that simply opened it for reading would
    // block forever, so the file type has to be recognised beforehand.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Exit code 1 stands for a command that could not be carried out, 2 for a wrong command line.
    // No import succeeds in this test, so station 35000001 is not stored either; its two cases
    // still expect 2, which means the options are checked before the station is looked up.
    const std::pair<std::vector<std::string>, std::pair<int, std::string>> cases[] = {
        {{"history", "import", broken}, {1, "Fichier d'historique illisible"}},
        {{"history", "import", (folder_.path() / "absent.xml").string()}, {1, "introuvable"}},
        {{"history", "import", folder_.path().string()}, {1, "c'est un dossier, pas un fichier"}},
        {{"history", "import", fifo}, {1, "c'est un tube nommé (FIFO), pas un fichier"}},
        {{"history", "99"}, {1, "Station 99 absente de la base locale"}},
        {{"history", "35000001", "--fuel", "diesel"}, {2, "--fuel : carburant inconnu « diesel »"}},
        {{"history"}, {2, "ID de station requis"}},
        {{"history", "35000001", "--days", "0"}, {2, "--days"}},
    };
    for (const auto& [arguments, expected] : cases) {
        // cli() takes its vector by value, so the added folder options do not reach the table and
        // arguments.back() still names the case.
        const Outcome outcome = cli(arguments);
        EXPECT_EQ(outcome.exitCode, expected.first) << arguments.back();
        EXPECT_THAT(outcome.err, HasSubstr(expected.second)) << arguments.back();
    }
}

}  // namespace
}  // namespace daruvel
