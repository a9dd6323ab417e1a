// daruvel-cli as a user runs it: a separate process against the emulator on loopback.

#include "cli_process.hpp"
#include "loopback_server.hpp"
#include "emulator/fault_rule.hpp"
#include "settings/defaults_store.hpp"
#include "settings/settings_keys.hpp"
#include "settings/user_settings.hpp"
#include "support/emulated_feed.hpp"
#include "support/golden_file.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace daruvel {
namespace {

using nlohmann::json;
using test::Outcome;
using test::runCli;
using ::testing::HasSubstr;
using ::testing::Not;

// Each test has a settings folder of its own, so that nothing saved elsewhere leaks in.
class CliTest : public ::testing::Test {
protected:
    // The child process inherits this environment, so setting the variables here is enough to
    // steer a run that gets no folder option. They have to be set before a test starts its first
    // process.
    void SetUp() override
    {
        ::setenv("DARUVEL_CONFIG_DIR", feed_.configDir().c_str(), 1);
        // And a database of its own: no station stored by another test answers for the feed.
        ::setenv("DARUVEL_DATA_DIR", (feed_.configDir() / "data").c_str(), 1);
        // Addresses are looked up in the emulator's stand-in, never online.
        ::setenv("DARUVEL_GEOCODER_URL", feed_.geocoderUrl().c_str(), 1);
    }
    // The variables belong to the whole test program, not to the fixture; left set, they would
    // point later tests at a folder and a server that go away with feed_.
    void TearDown() override
    {
        ::unsetenv("DARUVEL_GEOCODER_URL");
        ::unsetenv("DARUVEL_CONFIG_DIR");
        ::unsetenv("DARUVEL_DATA_DIR");
    }

    // Runs to the end before returning. The arguments are asked of feed_ at each call, so a search
    // made after feed_.start() uses the emulator as it is then.
    Outcome search(const std::vector<std::string>& extra)
    {
        return runCli(feed_.searchArguments(extra));
    }

    // GoogleTest builds a new fixture object for each test, so a fault set by one test does not
    // reach the next.
    daruvel::testing::EmulatedFeed feed_{DARUVEL_TEST_DATA_DIR "/stations.json"};
};

// Keeps the document's order, so one comparison with a list checks both which stations are there
// and how they are ranked.
std::vector<std::int64_t> idsOf(const json& stations)
{
    std::vector<std::int64_t> ids;
    for (const json& station : stations) ids.push_back(station["id"]);
    return ids;
}

// Follows two stations through the ranking, the figures and the French texts. The numbers hang
// together: the average is (1.599 + 1.699) / 2 = 1.649, and the first station's delta is 1.599 −
// 1.649 = −0.050 €, printed as −5,0 cts.
TEST_F(CliTest, SearchAsJsonRanksLikeTheApp)
{
    const Outcome outcome = search({"--json"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const json document = json::parse(outcome.out);

    EXPECT_EQ(document["fuel"], "gazole");
    EXPECT_EQ(document["sort"], "price");
    EXPECT_EQ(document["radiusKm"], 10.0);
    // Paris is out of range, the Basse-Goulaine shortage is hidden, the 1 December price is too
    // old.
    EXPECT_EQ(idsOf(document["stations"]), (std::vector<std::int64_t>{44000002, 44000001}));
    EXPECT_EQ(document["stats"]["count"], 2);
    EXPECT_DOUBLE_EQ(document["stats"]["average"].get<double>(), 1.649);

    // The cheapest station comes first although it is 5 km away and the other is at the centre:
    // the sort is by price, not distance. Its null `open` means that the opening is unknown, which
    // is not the same as closed.
    const json& first = document["stations"][0];
    EXPECT_EQ(first["rank"], 1);
    EXPECT_EQ(first["cityLine"], "44300 Nantes");
    EXPECT_EQ(first["isHighway"], true);
    EXPECT_EQ(first["priceText"], "1,599 €");
    EXPECT_EQ(first["deltaText"], "−5,0 cts");
    EXPECT_EQ(first["distanceText"], "5,0 km");
    EXPECT_EQ(first["ageText"], "il y a 1\u00A0j");
    EXPECT_EQ(first["department"], nullptr);
    EXPECT_EQ(first["schedule"][0]["hoursText"], "07h00 – 19h00");
    EXPECT_EQ(first["open"], nullptr) << "15 December 2026 is a Tuesday, absent from the schedule";
    // The feed's 08:00 is Paris time, 07:00 UTC in winter.
    EXPECT_EQ(first["prices"]["gazole"]["updatedAt"], "2026-12-14T07:00:00Z");

    // At distance zero no trip is added to the real cost, so 84,95 € is the fill-up alone: 50 L ×
    // 1,699 €. Its e10 price has no update time, which is written as null.
    const json& second = document["stations"][1];
    EXPECT_EQ(second["distanceText"], "0 m");
    EXPECT_EQ(second["realCostText"], "84,95\u00A0€");
    EXPECT_EQ(second["prices"]["e10"]["updatedAt"], nullptr);
    // Two plain strings in braces make a JSON array, so the order of the services is compared too.
    EXPECT_EQ(second["services"], (json{"Boutique alimentaire", "Wifi"}));
}

// The whole document a script reads, every field of every station: the filters relaxed and the
// radius widened so that the shortage and the old price show too.
TEST_F(CliTest, GoldenSearchAsJson)
{
    // 50 km is the top of the range that --radius accepts; Paris stays outside it.
    const Outcome outcome = search({"--json", "--any-age", "--show-shortages", "--radius", "50"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_TRUE(daruvel::testing::matchesGoldenFile(
        outcome.out, DARUVEL_TEST_DATA_DIR "/search_nantes.golden.json"));
}

TEST_F(CliTest, SearchFiltersAndSortsFromItsFlags)
{
    // Station 44000002 is on a motorway, so `--road road` drops it. Station 44000001 is 0 m from
    // the centre in the plain search yet comes second here, which shows that the distances sorted
    // on are taken from --from and not from --at.
    const Outcome outcome = search({"--json", "--any-age", "--show-shortages", "--sort", "distance",
                                    "--road", "road", "--from", "47.23,-1.45"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(idsOf(json::parse(outcome.out)["stations"]),
              (std::vector<std::int64_t>{44000004, 44000001, 44000003}));
}

TEST_F(CliTest, SearchAsTextShowsTheSpreadAndTheRows)
{
    // Without --json the same search prints a table. Its heading carries the figures of the JSON
    // `stats`, here over the prices 1,599 and 1,699.
    const Outcome outcome = search({});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("Gazole · 2 stations"));
    EXPECT_THAT(outcome.out, HasSubstr("Min 1,599 € · Moyenne 1,649 € · Max 1,699 €"));
    // The rows are told apart by their address, and the position of each in the text stands for
    // its rank.
    const auto first = outcome.out.find("2 Route De Rennes, 44300 Nantes  Autoroute");
    const auto second = outcome.out.find("1 Rue De La Paix, 44000 Nantes  24/24");
    ASSERT_NE(first, std::string::npos) << outcome.out;
    EXPECT_LT(first, second);
}

TEST_F(CliTest, StationsByIdKeepTheClientsOrderWithoutRanking)
{
    // The ids are asked for as 75000001, 44000003, 99 and come back as 44000003, 75000001: the
    // order of the request is not kept, and an id with no station is left out without making the
    // command fail.
    const Outcome outcome =
        runCli({"stations", "--feed-url", feed_.recordsUrl(), "--ids", "75000001,44000003,99",
                "--json", "--now", "2026-12-15T08:00:00Z"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const json stations = json::parse(outcome.out)["stations"];
    EXPECT_EQ(idsOf(stations), (std::vector<std::int64_t>{44000003, 75000001}));
    // These need a search centre or a set of ranked stations, which a lookup by id does not have,
    // so they are null while the price is still given.
    for (const char* key : {"rank", "distanceKm", "realCost", "deltaText"})
        EXPECT_EQ(stations[0][key], nullptr) << key;
    EXPECT_EQ(stations[0]["priceText"], "1,649 €");
}

// The feed's times are read as Paris clock time and printed in UTC, so the offset to take away
// depends on the date. One station carries five fuels, each dated to meet a different side of the
// clock changes.
TEST_F(CliTest, UpdateTimesAreTheTrueInstantsOfTheFeedsParisDigits)
{
    const Outcome outcome = runCli({"stations", "--feed-url", feed_.recordsUrl(), "--ids",
                                    "69000001", "--json", "--now", "2026-12-15T08:00:00Z"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    // at(0) throws on an empty list, so a missing station fails the test here with a clear cause.
    const json prices = json::parse(outcome.out)["stations"].at(0)["prices"];
    // Worked through: 10:00 in January is 09:00 UTC, and 10:00 in July is 08:00 UTC. On 29 March
    // 03:30 summer time is 01:30 UTC. On 25 October the first 02:30 is still summer time, hence
    // 00:30 UTC, while 03:00 comes after the change and is 02:00 UTC.
    const std::pair<const char*, const char*> cases[] = {
        {"gazole", "2026-01-15T09:00:00Z"},  // winter, UTC+1
        {"sp95", "2026-07-15T08:00:00Z"},    // summer, UTC+2
        {"e10", "2026-03-29T01:30:00Z"},     // 02:30 does not exist that day: 03:30 summer time
        {"sp98", "2026-10-25T00:30:00Z"},    // 02:30 comes twice that day: the first
        {"e85", "2026-10-25T02:00:00Z"},
    };
    for (const auto& [fuel, updatedAt] : cases)
        EXPECT_EQ(prices[fuel]["updatedAt"], updatedAt) << fuel;
    EXPECT_FALSE(prices.contains("gplc")) << "9.999 €/L is a placeholder, not a price";
}

TEST_F(CliTest, FeedFailureIsReportedInFrenchWithStatusOne)
{
    // Restarts the emulator with the fault before the search asks for its URL. The test's database
    // is empty, so no stored station can take the feed's place and the command has to fail; with
    // stations stored for the area it would exit with 0.
    feed_.start({*parseFaultRule("status=503")});
    const Outcome outcome = search({"--json"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.out, "") << "never half a document";
    EXPECT_EQ(outcome.err,
              "Le serveur des prix a répondu avec une erreur (503). Réessayez dans un instant.\n");
}

TEST_F(CliTest, BadArgumentsAreUsageErrors)
{
    // Each row breaks one rule: a coordinate with no longitude or a latitude beyond 90, a fuel or
    // sort key in the wrong case, a time without its T and zone, two options that exclude each
    // other, numbers that are not numbers, plain http to another machine, an unknown command or
    // none.
    const std::vector<std::vector<std::string>> cases{
        {"search", "--at", "47.2"},
        {"search"},
        {"search", "--at", "91,0"},
        {"search", "--at", "47,-1", "--fuel", "SP95"},
        {"search", "--at", "47,-1", "--sort", "FullTank"},
        {"search", "--at", "47,-1", "--now", "2026-12-15 08:00"},
        {"search", "--at", "47,-1", "--any-age", "--max-age-days", "3"},
        {"search", "--at", "47,-1", "--radius", "nan"},
        {"search", "--at", "47,-1", "--tank", "nan"},
        {"search", "--at", "47,-1", "--feed-url", "http://example.com/records"},
        {"stations", "--ids", "12,x"},
        {"frobnicate"},
        {},
    };
    for (const auto& arguments : cases) {
        const Outcome outcome = runCli(arguments);
        // Status 2 is for a command the user has to correct; status 1 is for a valid one that
        // could not be carried out.
        EXPECT_EQ(outcome.exitCode, 2) << ::testing::PrintToString(arguments);
        EXPECT_EQ(outcome.out, "") << ::testing::PrintToString(arguments);
        EXPECT_THAT(outcome.err, HasSubstr("daruvel-cli")) << ::testing::PrintToString(arguments);
    }
}

// Every number is held to the app's range, with one French message for the bad value and
// nothing of CLI11's English conversion errors.
TEST_F(CliTest, NumbersOutsideTheAppsRangesAreRefusedInFrench)
{
    // The bad value is quoted back as typed, even when it is empty. `nan` needs a case of its own
    // because it compares false with both bounds, so a check for "too small or too large" alone
    // would let it pass. 12345678901234567890 is more than a signed 64-bit integer can hold.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--limit", "-1"}, "--limit: nombre entier de 0 à 2\u202F000 attendu, pas « -1 »"},
        {{"--limit", ""}, "--limit: nombre entier de 0 à 2\u202F000 attendu, pas «  »"},
        {{"--limit", "12345678901234567890"}, "pas « 12345678901234567890 »"},
        {{"--radius", "1e62"}, "--radius: nombre de 1 à 50 km attendu, pas « 1e62 »"},
        {{"--radius", "nan"}, "--radius: nombre de 1 à 50 km attendu, pas « nan »"},
        {{"--radius", "0.5"}, "--radius: nombre de 1 à 50 km"},
        {{"--max-price", "0x10"}, "--max-price: nombre de 0,8 à 3 €/L attendu, pas « 0x10 »"},
        {{"--max-age-days", "0"}, "--max-age-days: nombre entier de 1 à 30 jours attendu"},
        {{"--max-age-days", "2.5"}, "--max-age-days: nombre entier de 1 à 30 jours attendu"},
        {{"--tank", "1e300"}, "--tank: nombre de 10 à 150 L attendu, pas « 1e300 »"},
        {{"--consumption", "-5"}, "--consumption: nombre de 2 à 20 L/100 km attendu, pas « -5 »"},
    };
    for (const auto& [option, message] : cases) {
        std::vector<std::string> arguments{"search", "--at", "47,-1"};
        arguments.insert(arguments.end(), option.begin(), option.end());
        const Outcome outcome = runCli(arguments);
        EXPECT_EQ(outcome.exitCode, 2) << ::testing::PrintToString(option);
        EXPECT_THAT(outcome.err, HasSubstr(message)) << outcome.err;
        // The message takes exactly two lines; a further line from the parser would change the
        // count, even one in French.
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 2) << outcome.err;
    }
    // The same checks reached through other commands, so just the wording they share is compared.
    // 9223372036854775808 is one more than the largest signed 64-bit integer. `0x10` would be a
    // valid id if read as hexadecimal, and `12 ` if the trailing space were ignored.
    const std::vector<std::vector<std::string>> moreCases{
        {"--timeout", "0", "search", "--at", "47,-1"},
        {"favorites", "add", "9223372036854775808"},
        {"favorites", "add", "0x10"},
        {"favorites", "remove", "12 "},
        {"settings", "set", "tank", "nan"},
    };
    for (const auto& arguments : moreCases) {
        const Outcome outcome = runCli(arguments);
        EXPECT_EQ(outcome.exitCode, 2) << ::testing::PrintToString(arguments);
        EXPECT_THAT(outcome.err, HasSubstr("attendu, pas « ")) << outcome.err;
    }
    // Some of the commands above would have saved a favourite or a setting in this folder. That
    // the file does not exist shows that they were refused before anything was saved.
    EXPECT_FALSE(std::filesystem::exists(feed_.configDir() / "defaults.json")) << "nothing written";
}

// What CLI11 finds wrong is said in French too: none of its English reaches the user.
TEST_F(CliTest, ParsingErrorsAreSaidInFrench)
{
    // Each row sets off a different kind of parsing error: unknown command, argument left over,
    // missing command or option, option without its value, options that exclude or need one
    // another, value given to a flag, number out of range.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"frobnicate"}, "commande inconnue « frobnicate »"},
        {{"alerts", "add", "station", "1", "--fuel", "e10", "--below", "1.7", "en trop"},
         "argument inattendu : en trop"},
        {{}, "une sous-commande est requise"},
        {{"stations"}, "--ids est requis"},
        {{"search", "--at"}, "--at : "},
        {{"search", "--at", "47,-1", "--near", "nantes"}, "ne vont pas ensemble"},
        {{"watch", "--now", "2026-12-15T08:00:00Z"}, "--now ne va qu'avec --once"},
        {{"search", "--at", "47,-1", "--json=oui"}, "--json"},
        {{"history", "35000001", "--days", "0"}, "--days: nombre entier de 1 à 36\u202F500 jours"},
        {{"history", "99999999999999999999"}, "identifiant de station de 1 à 99999999 attendu"},
        {{"stations", "--ids", "0"}, "--ids attend des identifiants"},
        {{"alerts", "remove", "0"}, "numéro d'alerte (entier à partir de 1) attendu"},
    };
    // The pattern is searched for anywhere in the error text, inside words too. A French message
    // with `convertir` or `étranger` in it would match `convert` or `range` and fail the test, so
    // new wording has to steer clear of these.
    const std::regex english(
        "required|expected|[Cc]onvert|excludes|requires|range|[Vv]alue|"
        "argument was|arguments were|subcommand");
    for (const auto& [arguments, message] : cases) {
        const Outcome outcome = runCli(arguments);
        EXPECT_EQ(outcome.exitCode, 2) << ::testing::PrintToString(arguments);
        EXPECT_THAT(outcome.err, HasSubstr(message)) << outcome.err;
        EXPECT_FALSE(std::regex_search(outcome.err, english)) << outcome.err;
    }
}

// A 24/24 station is open whatever its schedule says, in the JSON as on the app's detail and
// for --open-now: 44000001's schedule marks Tuesday closed.
TEST_F(CliTest, A24hStationIsOpenWhateverItsScheduleSays)
{
    // --open-now also keeps 44000002, whose schedule has no entry for the day: a station is not
    // dropped because its opening is unknown.
    const Outcome outcome = search({"--json", "--open-now"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const json stations = json::parse(outcome.out)["stations"];
    ASSERT_EQ(idsOf(stations), (std::vector<std::int64_t>{44000002, 44000001}));
    EXPECT_EQ(stations[1]["is24h"], true);
    EXPECT_EQ(stations[1]["schedule"][0]["closed"], true);
    EXPECT_EQ(stations[1]["open"], true);
}

// The same folder given explicitly, as the app's users do with --config-dir.
class CliProfileTest : public CliTest {
protected:
    // The variable set by SetUp is removed first, so the option alone can lead the process to the
    // folder. It stays unset for the rest of the test; the database folder and the address search
    // still come from the environment.
    Outcome withProfile(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.end(), {"--config-dir", feed_.configDir().string()});
        ::unsetenv("DARUVEL_CONFIG_DIR");
        return runCli(arguments);
    }
};

TEST_F(CliProfileTest, SearchTakesTheSavedFuelAndVehicleWhenFlagsAreAbsent)
{
    // Each call is a process of its own, so a value seen by a later call must have been saved in
    // the folder. The consumption is not set and shows its default.
    EXPECT_EQ(withProfile({"settings", "set", "fuel", "e10"}).exitCode, 0);
    EXPECT_EQ(withProfile({"settings", "set", "tank", "40"}).exitCode, 0);
    const Outcome shown = withProfile({"settings", "show"});
    EXPECT_THAT(shown.out, HasSubstr("Carburant par défaut : SP95-E10 (e10)\nRéservoir : 40 L\n"
                                     "Consommation : 6,5 L/100 km\n"));

    // No --now is given here, so --any-age keeps the age of the prices from deciding which
    // stations are listed.
    const Outcome saved = withProfile({"search", "--feed-url", feed_.recordsUrl(), "--at",
                                       "47.2184,-1.5536", "--any-age", "--json"});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    const json savedDocument = json::parse(saved.out);
    EXPECT_EQ(savedDocument["fuel"], "e10");
    EXPECT_EQ(savedDocument["stations"][0]["realCostText"], "70,36\u00A0€");  // 40 L × 1,759 €

    // The saved fuel is still e10; a flag on the command line wins over it.
    const Outcome flags = withProfile({"search", "--feed-url", feed_.recordsUrl(), "--at",
                                       "47.2184,-1.5536", "--fuel", "gazole", "--json"});
    EXPECT_EQ(json::parse(flags.out)["fuel"], "gazole");
}

TEST_F(CliProfileTest, SettingsRefuseValuesTheAppCannotHold)
{
    // The keys are lower case, so `SP95` is no fuel; 200 L is above the 150 allowed, 1 L/100 km is
    // below 2, and `colour` is not a setting.
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"fuel", "SP95"}, {"tank", "200"}, {"consumption", "1"}, {"colour", "red"}}) {
        const Outcome outcome = withProfile({"settings", "set", name, value});
        EXPECT_EQ(outcome.exitCode, 2) << name;
        EXPECT_THAT(outcome.err, HasSubstr("daruvel-cli")) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(feed_.configDir() / "defaults.json")) << "nothing written";
}

TEST_F(CliProfileTest, FavouritesAreKeptAndListedCheapestFirst)
{
    // Add and remove are separate processes, so the list shows what was kept on disk between them.
    // 75000001 was added first and is listed last, which rules out the order of adding.
    EXPECT_EQ(withProfile({"favorites", "add", "75000001"}).out,
              "Ajoutée aux favoris : 75000001\n");
    withProfile({"favorites", "add", "44000003"});
    withProfile({"favorites", "add", "44000002"});
    EXPECT_EQ(withProfile({"favorites", "remove", "44000002"}).out,
              "Retirée des favoris : 44000002\n");

    const Outcome listed = withProfile({"favorites", "list", "--feed-url", feed_.recordsUrl(),
                                        "--json", "--now", "2026-12-15T08:00:00Z"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const json document = json::parse(listed.out);
    const json& stations = document["stations"];
    EXPECT_EQ(idsOf(stations), (std::vector<std::int64_t>{44000003, 75000001}));
    // The delta is taken from the average of the favourites listed: (1.649 + 1.899) / 2 = 1.774,
    // and 1.649 − 1.774 = −0.125 €.
    EXPECT_EQ(stations[0]["deltaText"], "−12,5 cts");
    // The spread each row's delta is measured against, as the table prints it.
    EXPECT_EQ(document["fuel"], "gazole");
    EXPECT_EQ(document["stats"]["count"], 2);
    EXPECT_DOUBLE_EQ(document["stats"]["average"].get<double>(), 1.774);
}

// A change that cannot be saved is a failure, naming the folder; nothing claims success.
TEST_F(CliProfileTest, ChangesThatCannotBeSavedFail)
{
    // A path that runs through a plain file cannot be made into a folder, even by root, whereas a
    // folder without write permission would not stop root.
    const auto plainFile = feed_.configDir() / "plain";
    std::ofstream(plainFile) << "";
    const std::vector<std::string> folders{"/dev/null", (plainFile / "daruvel").string()};
    const std::vector<std::vector<std::string>> changes{
        {"favorites", "add", "44000001"},
        {"favorites", "remove", "44000001"},
        {"settings", "set", "tank", "99"},
        {"settings", "set", "fuel", "e10"},
    };
    // DARUVEL_CONFIG_DIR still names a folder that can be written, so the failure also shows that
    // --config-dir takes precedence over it.
    for (const auto& folder : folders) {
        // The arguments are copied, since the folder is appended to them and the same change is
        // tried again with the next folder.
        for (auto arguments : changes) {
            arguments.insert(arguments.end(), {"--config-dir", folder});
            const Outcome outcome = runCli(arguments);
            EXPECT_EQ(outcome.exitCode, 1) << ::testing::PrintToString(arguments);
            EXPECT_EQ(outcome.out, "") << ::testing::PrintToString(arguments);
            EXPECT_EQ(outcome.err, "daruvel-cli : réglages non enregistrés dans " + folder +
                                       " (le chemin passe par un fichier qui n'est pas un "
                                       "dossier).\n");
        }
    }
}

TEST_F(CliProfileTest, NearFindsTownsFirstThenAddresses)
{
    // `resolvedBy` tells which of the two lookups answered. The names are partial or abbreviated
    // on purpose, and the label is the full form found for them. The zeros of the last row are not
    // compared: coordinates are checked for towns only, to 0.01 degree, about 1.1 km in latitude.
    const struct {
        std::string near;
        std::string label;
        std::string resolvedBy;
        double lat;
        double lon;
    } cases[] = {
        {"nantes", "Nantes", "towns", 47.22, -1.55},
        {"lyon 3", "Lyon 3e Arrondissement", "towns", 45.76, 4.85},
        {"paris 15e", "Paris 15e Arrondissement", "towns", 48.84, 2.30},
        // No town of that name: the emulator's address search places it in a large town.
        {"9 bd chevalier", "9 Boulevard Chevalier", "geocoder", 0, 0},
    };
    for (const auto& [near, label, resolvedBy, lat, lon] : cases) {
        const Outcome outcome = withProfile({"search", "--feed-url", feed_.recordsUrl(), "--near",
                                             near, "--json", "--now", "2026-12-15T08:00:00Z"});
        ASSERT_EQ(outcome.exitCode, 0) << near << outcome.err;
        const json center = json::parse(outcome.out)["center"];
        EXPECT_EQ(center["label"], label) << near;
        EXPECT_EQ(center["resolvedBy"], resolvedBy) << near;
        if (resolvedBy == "towns") {
            EXPECT_NEAR(center["lat"].get<double>(), lat, 0.01) << near;
            EXPECT_NEAR(center["lon"].get<double>(), lon, 0.01) << near;
        }
    }
    // A place found by neither lookup counts as a bad argument, hence status 2.
    const Outcome unknown = withProfile({"search", "--near", "zzqx"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_THAT(unknown.err, HasSubstr("--near : lieu introuvable « zzqx »"));
}

TEST_F(CliProfileTest, NearSaysWhenTheAddressSearchIsSaturated)
{
    // SetUp took the address search's URL from the emulator before this restart, so the variable
    // is set again from the new one.
    feed_.start({}, 2);
    ::setenv("DARUVEL_GEOCODER_URL", feed_.geocoderUrl().c_str(), 1);
    const Outcome outcome = withProfile({"search", "--feed-url", feed_.recordsUrl(), "--near",
                                         "9 bd chevalier", "--json"});
    // The place name may well be right and a retry may succeed, so this is a failure with status
    // 1, not the usage error given for an unknown place.
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "daruvel-cli : --near : service d'adresses saturé, réessayez\n");
}

// Paris to Lyon over the emulator's stand-in road, with the test feed's two stations there.
class RouteCliTest : public CliTest {
protected:
    // The feed option goes before the command and the others after it. `extra` comes last, so a
    // test can add to these arguments but not remove one.
    Outcome route(const std::string& routingUrl, std::vector<std::string> extra)
    {
        std::vector<std::string> arguments{
            "--feed-url", feed_.recordsUrl(), "route",   "--from",      "paris",
            "--to",       "lyon",                  "--now",   "2026-12-15T08:00:00Z",
            "--any-age",  "--routing-url",         routingUrl};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return runCli(arguments);
    }
};

// With 40 L, the fill-up costs 68,00 € in Lyon and 75,96 € in Paris, so Lyon stays first as long
// as its detour costs less than 7,96 € more.
TEST_F(RouteCliTest, RanksTheStationsOnTheWayByRealCostWithTheirDetour)
{
    const Outcome outcome = route(feed_.routeUrl(), {"--json", "--tank", "40"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const json document = json::parse(outcome.out);
    EXPECT_EQ(document["route"]["from"], "Paris");
    EXPECT_EQ(document["route"]["to"], "Lyon");
    EXPECT_FALSE(document["route"]["straightLine"]);
    // The straight line between the two towns is about 392 km, so a length above 400 shows that
    // the road was followed.
    EXPECT_GT(document["route"]["lengthKm"].get<double>(), 400);
    const json& stations = document["stations"];
    // Lyon's 1,700 € beats Paris's 1,899 € although it comes last on the road.
    EXPECT_EQ(idsOf(stations), (std::vector<std::int64_t>{69000001, 75000001}));
    for (const json& station : stations) {
        // The real cost is the fill-up plus the price of the detour. The numbers in the document
        // are not rounded as the texts are, which is why so small a tolerance holds.
        EXPECT_NEAR(station["realCost"].get<double>(),
                    40 * station["price"].get<double>() + station["detourCost"].get<double>(),
                    1e-9);
        EXPECT_THAT(station["alongText"].get<std::string>(),
                    ::testing::MatchesRegex("à [0-9]+ km du départ"));
        EXPECT_THAT(station["detourText"].get<std::string>(),
                    ::testing::MatchesRegex("\\+[0-9]+,[0-9] km"));
        EXPECT_THAT(station["detourCostText"].get<std::string>(),
                    ::testing::MatchesRegex("[0-9]+,[0-9][0-9] € de trajet"));
    }
    // Distances along the way count from the departure: Lyon is at the far end, Paris within the
    // first 5 km.
    EXPECT_GT(stations[0]["alongKm"].get<double>(), 400);
    EXPECT_LT(stations[1]["alongKm"].get<double>(), 5);

    const Outcome table = route(feed_.routeUrl(), {});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    EXPECT_THAT(table.out, HasSubstr("Paris → Lyon"));
    EXPECT_THAT(table.out, HasSubstr(" km du départ"));
    EXPECT_THAT(table.out, Not(HasSubstr("Itinéraire routier indisponible")));
}

TEST_F(RouteCliTest, WithoutTheRoutingServiceTheStraightLineStandsInAndTheOutputSaysSo)
{
    // Nothing listens on port 1 of this machine.
    const std::string unreachable = "http://127.0.0.1:1/navigation/itineraire";
    // An unreachable routing service does not fail the command: it exits with 0 and the table says
    // what replaced the road.
    const Outcome table = route(unreachable, {});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    EXPECT_THAT(table.out, HasSubstr("Itinéraire routier indisponible (impossible de joindre le "
                                     "service d'itinéraire) : trajet en ligne droite."));

    // The other cause, no routing service at all, has its own reason, so the two can be told apart
    // in the document.
    const Outcome none = route("", {"--json"});
    ASSERT_EQ(none.exitCode, 0) << none.err;
    const json document = json::parse(none.out);
    EXPECT_TRUE(document["route"]["straightLine"]);
    EXPECT_EQ(document["route"]["straightLineReason"], "aucun service d'itinéraire n'est réglé");
    EXPECT_NEAR(document["route"]["lengthKm"].get<double>(), 392, 3);  // as the crow flies
    EXPECT_EQ(idsOf(document["stations"]), (std::vector<std::int64_t>{69000001, 75000001}));
}

// A routing service that answers nonsense or no route: the trip is the straight line, the
// output says why, and every figure stays that of the straight line.
TEST_F(RouteCliTest, AHostileRoutingServiceGivesTheStraightLineAndWhy)
{
    // GeoJSON puts the longitude first: this is a believable line from Paris to Lyon, so a row
    // that uses it is refused for its length or duration and not for its shape.
    const std::string line = R"("geometry": {"coordinates": [[2.35, 48.85], [4.83, 45.76]]})";
    std::string samePoint = R"({"distance": 10, "duration": 600, "geometry": {"coordinates": [)";
    // A thousand points, all the same: a long trace that goes nowhere. The comma is left out
    // before the first one to keep the JSON valid.
    for (int i = 0; i < 1000; ++i) samePoint += std::string(i ? "," : "") + "[2.35, 48.85]";
    samePoint += "]}}";
    // The rows spoil one figure at a time: 465 km in 16000 s is about 105 km/h, a normal trip,
    // until one of the two is replaced. 4000 km in 160000 s is a normal 90 km/h, so only the
    // length, ten times the straight line, gives it away. The row with `routes` has the same trip
    // in metres, as OSRM answers. The last three are errors, where the body decides between "no
    // route" and a plain HTTP error.
    const struct {
        unsigned status;
        std::string body;
        std::string reason;
    } cases[] = {
        {200, R"({"distance": 1e308, "duration": 16000, )" + line + "}",
         "longueur d'itinéraire invraisemblable"},
        {200, R"({"distance": 465, "duration": 1e308, )" + line + "}",
         "durée d'itinéraire invraisemblable"},
        {200, R"({"distance": 465, "duration": -1, )" + line + "}",
         "durée d'itinéraire invraisemblable"},
        {200, R"({"distance": 4000, "duration": 160000, )" + line + "}",
         "longueur d'itinéraire invraisemblable"},
        {200, samePoint, "tracé d'itinéraire invraisemblable"},
        {200, R"({"code": "Ok", "routes": [{"distance": 465000, "duration": 1e308, )" + line +
                  "}]}",
         "durée d'itinéraire invraisemblable"},
        {404, R"({"error":{"message":" No path found "}})", "aucune route entre ces deux points"},
        {400, R"({"code": "NoRoute", "message": "Impossible route between points"})",
         "aucune route entre ces deux points"},
        {404, "<html>Not Found</html>", "le service d'itinéraire a répondu avec une erreur (404)"},
    };
    for (const auto& c : cases) {
        // The body with a thousand points is some 14,000 characters long, so the trace shows only
        // its start.
        SCOPED_TRACE(c.body.substr(0, 80));
        // One server per row, alive until the end of the turn and so for as long as the command
        // may call it.
        const test::LoopbackServer service(c.status, c.body);
        const Outcome outcome = route(service.baseUrl() + "/navigation/itineraire", {"--json"});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        const json document = json::parse(outcome.out);
        const json& trip = document["route"];
        EXPECT_TRUE(trip["straightLine"]);
        EXPECT_EQ(trip["straightLineReason"], c.reason);
        EXPECT_NEAR(trip["lengthKm"].get<double>(), 392, 3);
        // The straight line is driven at 80 km/h: 392 / 80 × 3600 = 17640 s. The 3 km allowed on
        // the length are worth 135 s, within the 200 allowed here, and the 16000 s of a refused
        // answer would not pass.
        EXPECT_NEAR(trip["durationSeconds"].get<double>(), 392 / 80.0 * 3600, 200);
    }
}

// However far apart the ends, the corridor's queries fit in URLs the feed accepts.
TEST_F(RouteCliTest, AFourThousandKilometreStraightTripIsAskedInQueriesThatFit)
{
    // The ends are given as coordinates, so no place has to be looked up. The 35 degrees of
    // latitude between them make about 3,890 km on their own, and the longitude takes the trip
    // past 4000.
    const Outcome outcome =
        runCli({"--feed-url", feed_.recordsUrl(), "route", "--from", "51.0,2.3", "--to",
                "16.0,-18.0", "--routing-url", "", "--any-age", "--json"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_GT(json::parse(outcome.out)["route"]["lengthKm"].get<double>(), 4000);
}

TEST_F(RouteCliTest, TheAppsRoutingSettingServesWithoutOptionOrVariable)
{
    // Writes the setting as the app stores it, with no --routing-url below. setString returns
    // something true on failure, hence ASSERT_FALSE. The command is another process, so the value
    // has to be on disk before it starts.
    DefaultsStore saved(feed_.configDir());
    ASSERT_FALSE(saved.setString(SettingsKeys::routingUrl, feed_.routeUrl()));
    ::unsetenv("DARUVEL_ROUTING_URL");
    const Outcome outcome = runCli({"--feed-url", feed_.recordsUrl(), "route", "--from", "paris",
                                    "--to", "lyon", "--now", "2026-12-15T08:00:00Z", "--json",
                                    "--config-dir", feed_.configDir().string()});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    // A road instead of the straight line is the proof that the saved URL was used.
    EXPECT_FALSE(json::parse(outcome.out)["route"]["straightLine"]);
}

TEST_F(RouteCliTest, BadArgumentsAreUsageErrors)
{
    // route() already passes valid arguments, so the pair added is the one thing wrong in each
    // run.
    for (const auto& extra : std::vector<std::vector<std::string>>{
             {"--corridor", "25"}, {"--corridor", "0"}, {"--fuel", "kerosene"},
             {"--road", "dirt"}}) {
        const Outcome outcome = route(feed_.routeUrl(), extra);
        EXPECT_EQ(outcome.exitCode, 2) << extra.front() << ": " << outcome.err;
    }
    EXPECT_EQ(route("http://example.org/navigation/itineraire", {}).exitCode, 2)
        << "plain http only to this machine";
    // The departure is a known town, so the message has to name --to, the end that could not be
    // found.
    const Outcome unknown = runCli({"--feed-url", feed_.recordsUrl(), "route", "--from",
                                    "paris", "--to", "zzqx"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_THAT(unknown.err, HasSubstr("--to : lieu introuvable « zzqx »"));
}

}  // namespace
}  // namespace daruvel
