// Alerts from the command line against the emulator's timeline: prices that cross a limit, stay
// below, go back up and cross again, checked by `watch --once` as the systemd timer runs it.

#include "cli_process.hpp"
#include "emulator/feed_emulator.hpp"
#include "emulator/timeline.hpp"
#include "model/internet_date_time.hpp"
#include "support/file_contents.hpp"
#include "support/temporary_directory.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

namespace daruvel {
namespace {

using nlohmann::json;
using test::Outcome;
using test::runCli;
using ::testing::HasSubstr;

// Station 44000001's E10 price and its update time, and whether its gazole is short, from
// each instant on.
struct Moment {
    const char* from;
    double e10;
    const char* e10UpdatedAt;
    bool gazoleShort = false;
};

// Against the 1.75 limit the tests set, the E10 price is above (1.760), crosses (1.739), stays
// below (1.729), goes back up (1.770) and crosses again (1.745). The gazole shortage ends at
// 10:00, while E10 is below and has already fired, so a check there tells the two kinds of alert
// apart.
const Moment moments[] = {
    {"2026-12-15T08:00:00Z", 1.760, "2026-12-15T07:00:00+00:00", true},
    {"2026-12-15T09:00:00Z", 1.739, "2026-12-15T08:40:00+00:00", true},
    {"2026-12-15T10:00:00Z", 1.729, "2026-12-15T09:40:00+00:00"},
    {"2026-12-15T11:00:00Z", 1.770, "2026-12-15T10:40:00+00:00"},
    {"2026-12-15T12:00:00Z", 1.745, "2026-12-15T11:40:00+00:00"},
};

// Writes the moments in the feed's own record fields, one station per moment. The gazole price
// stays at 1.699 even during the shortage, so the shortage field is what tells a restock alert
// that the fuel is missing.
std::string timelineJson()
{
    json timeline = json::array();
    for (const Moment& moment : moments) {
        json station{{"id", 44000001},
                     {"geom", {{"lon", -1.5536}, {"lat", 47.2184}}},
                     {"cp", "44000"},
                     {"ville", "NANTES"},
                     {"adresse", "1 RUE DE LA PAIX"},
                     {"e10_prix", moment.e10},
                     {"e10_maj", moment.e10UpdatedAt},
                     {"gazole_prix", 1.699},
                     {"gazole_maj", moment.e10UpdatedAt}};
        // Left out altogether when nothing is short, rather than sent empty or null.
        if (moment.gazoleShort) station["carburants_rupture_temporaire"] = "Gazole";
        timeline.push_back({{"from", moment.from}, {"records", json::array({station})}});
    }
    return timeline.dump();
}

// Runs the command line against a feed whose clock the test sets. The config and data folders are
// fresh for each test and named through the environment, so alerts start from none and numbering
// starts at 1.
class AlertsCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("DARUVEL_CONFIG_DIR", (folder_.path() / "config").c_str(), 1);
        ::setenv("DARUVEL_DATA_DIR", (folder_.path() / "data").c_str(), 1);
        // Has to come before startFeed, which hands timeline_ to the emulator. If the parse fails,
        // the fatal assertion makes GoogleTest skip the test's body, which would otherwise use a
        // null emulator_.
        auto timeline = Timeline::fromJson(timelineJson());
        ASSERT_TRUE(timeline) << timeline.error();
        timeline_ = std::make_shared<const Timeline>(std::move(timeline).value());
        emulator_ = startFeed({});
    }
    // The environment belongs to the whole test process, so what SetUp set is removed before
    // another test can see it.
    void TearDown() override
    {
        ::unsetenv("DARUVEL_CONFIG_DIR");
        ::unsetenv("DARUVEL_DATA_DIR");
    }

    // Starts one more emulator over the same timeline and the same clock; faults and latency apply
    // to this one alone, so a test can have a failing or slow feed beside the healthy emulator_.
    // The caller keeps the result for as long as commands use its URL.
    std::unique_ptr<FeedEmulator> startFeed(std::vector<FaultRule> faults,
                                            std::chrono::milliseconds latency = {})
    {
        FeedEmulatorOptions options;
        // The closure holds its own share of the clock, so it stays valid for as long as the
        // emulator keeps it, and one store to now_ moves every feed of the test.
        options.clock = [now = now_] { return now->load(); };
        options.faults = std::move(faults);
        options.latency = latency;
        return FeedEmulator::start(timeline_, std::move(options)).value();
    }

    // One check at `at`, the feed's clock set to the same instant.
    json watchAt(const char* at, const FeedEmulator& feed)
    {
        // Both clocks have to agree: the feed's picks the moment it serves, and --now is the
        // instant the command judges the prices at.
        now_->store(parseInternetDateTime(at).value());
        const Outcome outcome = runCli(
            {"watch", "--once", "--json", "--now", at, "--feed-url", feed.recordsUrl()});
        // A failed run is reported here with its error text; its output is then not parsed, as it
        // need not be JSON.
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        return outcome.exitCode == 0 ? json::parse(outcome.out) : json();
    }
    json watchAt(const char* at) { return watchAt(at, *emulator_); }

    // The numbers of the alerts that fired, in the order the check reports them; an empty list
    // means a check that ran and had nothing to say.
    static std::vector<std::int64_t> firedNumbers(const json& check)
    {
        std::vector<std::int64_t> numbers;
        for (const json& fired : check["fired"]) numbers.push_back(fired["alert"]["number"]);
        return numbers;
    }

    json list()
    {
        const Outcome outcome = runCli({"alerts", "list", "--json"});
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        return json::parse(outcome.out);
    }

    daruvel::testing::TemporaryDirectory folder_{"daruvel-alerts-"};
    // Atomic because the emulator reads it while the test's own thread is blocked waiting for the
    // command to end.
    std::shared_ptr<std::atomic<Timestamp>> now_ = std::make_shared<std::atomic<Timestamp>>();
    std::shared_ptr<const Timeline> timeline_;
    std::unique_ptr<FeedEmulator> emulator_;
};

// Adds one alert of each kind and a second area, then checks that numbers stay with their alerts
// when one is removed.
TEST_F(AlertsCliTest, AddsListsAndRemovesAlertsByNumber)
{
    EXPECT_EQ(runCli({"alerts", "add", "station", "44000001", "--fuel", "e10", "--below", "1.75"})
                  .out,
              "Alerte 1 ajoutée : SP95-E10 sous 1,750 € à la station 44000001\n");
    EXPECT_EQ(runCli({"alerts", "add", "area", "--at", "47.2184,-1.5536", "--radius", "5", "--fuel",
                      "gazole", "--below", "1.65", "--max-age-days", "1"})
                  .exitCode,
              0);
    // With no --radius the area gets 10 km, and the place typed as "nantes" is shown under its
    // proper name.
    const Outcome nantes = runCli(
        {"alerts", "add", "area", "--near", "nantes", "--fuel", "sp98", "--below", "1.9"});
    EXPECT_THAT(nantes.out, HasSubstr("SP98 sous 1,900 € à 10,0 km de Nantes"));
    EXPECT_EQ(runCli({"alerts", "add", "restock", "44000001", "--fuel", "gazole"}).exitCode, 0);

    json alerts = list();
    ASSERT_EQ(alerts.size(), 4U);
    EXPECT_EQ(alerts[0]["kind"], "station");
    EXPECT_EQ(alerts[0]["below"], 1.75);
    EXPECT_EQ(alerts[1]["kind"], "area");
    EXPECT_EQ(alerts[1]["radiusKm"], 5.0);
    EXPECT_EQ(alerts[1]["maxAgeDays"], 1);
    // An area given by coordinates has no place to name; the field is still there, as null.
    EXPECT_EQ(alerts[1]["place"], nullptr);
    EXPECT_EQ(alerts[3]["kind"], "restock");
    EXPECT_EQ(alerts[3]["state"]["lastFiring"], nullptr);

    EXPECT_EQ(runCli({"alerts", "remove", "2"}).out, "Alerte 2 supprimée\n");
    // Removing a number that is gone is a failure (1), not a misuse of the command line (2), which
    // is what the refused arguments of the next test give.
    const Outcome again = runCli({"alerts", "remove", "2"});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_THAT(again.err, HasSubstr("Aucune alerte n° 2"));
    // Three alerts are left, yet the new one is number 5: a removed number is not handed out
    // again, so 2 cannot come to mean another alert.
    EXPECT_EQ(runCli({"alerts", "add", "restock", "44000002", "--fuel", "e10"}).out,
              "Alerte 5 ajoutée : Fin de rupture de SP95-E10 à la station 44000002\n");
    std::vector<std::int64_t> numbers;
    for (const json& alert : list()) numbers.push_back(alert["number"]);
    EXPECT_EQ(numbers, (std::vector<std::int64_t>{1, 3, 4, 5}));

    const Outcome text = runCli({"alerts", "list"});
    EXPECT_THAT(text.out, HasSubstr("1  SP95-E10 sous 1,750 € à la station 44000001 · pas encore "
                                    "vérifiée\n"));
}

TEST_F(AlertsCliTest, RefusesWhatCannotBeAnAlert)
{
    // Each line has one thing wrong. The station numbers go from not a number, zero and negative
    // to 9223372036854775807, which still fits 64 bits, one too long for 64 bits, and 100000000,
    // one digit longer than a real one such as 44000001. The limit of 75 is a number but not a
    // believable price per litre. The last line gives --now without --once.
    const std::vector<std::vector<std::string>> refused = {
        {"alerts", "add", "station", "44000001", "--fuel", "diesel", "--below", "1.75"},
        {"alerts", "add", "station", "44000001", "--fuel", "e10"},
        {"alerts", "add", "station", "x1", "--fuel", "e10", "--below", "1.75"},
        {"alerts", "add", "station", "0", "--fuel", "e10", "--below", "1.75"},
        {"alerts", "add", "station", "-1", "--fuel", "e10", "--below", "1.75"},
        {"alerts", "add", "station", "9223372036854775807", "--fuel", "e10", "--below", "1.75"},
        {"alerts", "add", "restock", "99999999999999999999", "--fuel", "e10"},
        {"alerts", "add", "restock", "100000000", "--fuel", "e10"},
        {"alerts", "add", "station", "44000001", "--fuel", "e10", "--below", "75"},
        {"alerts", "add", "area", "--radius", "5", "--fuel", "e10", "--below", "1.75"},
        {"alerts", "add", "area", "--near", "nulle-part-xyz", "--fuel", "e10", "--below", "1.7"},
        {"watch", "--interval", "5"},
        {"watch", "--now", "2026-12-15T08:00:00Z"},
    };
    for (const auto& arguments : refused) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Outcome outcome = runCli(arguments);
        EXPECT_EQ(outcome.exitCode, 2);
        // These are words of English parser messages; the refusal has to be worded in French like
        // the rest of the output.
        EXPECT_THAT(outcome.err,
                    ::testing::Not(::testing::ContainsRegex("[Vv]alue|required|convert")));
    }
    // A refusal must come before anything is stored.
    EXPECT_TRUE(list().empty());
}

TEST_F(AlertsCliTest, AnAlertAddedTwiceIsSaidToExist)
{
    const std::vector<std::string> add{"alerts", "add", "station", "44000001",
                                       "--fuel", "e10", "--below", "1.75"};
    runCli(add);
    // Limits are compared as prices, not as typed text: 1.7500 and 1.75 are the same alert. Asking
    // for it again is no error, so the exit code stays 0.
    std::vector<std::string> sameToTheThousandth = add;
    sameToTheThousandth.back() = "1.7500";
    const Outcome again = runCli(sameToTheThousandth);
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, "L'alerte 1 existe déjà : SP95-E10 sous 1,750 € à la station 44000001\n");
    std::vector<std::string> otherAge = add;
    // The age limit is part of what makes an alert distinct, so the same station, fuel and price
    // with another age is a second alert.
    otherAge.insert(otherAge.end(), {"--max-age-days", "1"});
    EXPECT_THAT(runCli(otherAge).out, HasSubstr("Alerte 2 ajoutée"));
    EXPECT_EQ(list().size(), 2U);
}

// A station a search has stored is named by its place, in the list as in the JSON; one never
// seen keeps its number.
TEST_F(AlertsCliTest, TitlesNameTheStationsTheDatabaseKnows)
{
    runCli({"alerts", "add", "station", "44000001", "--fuel", "e10", "--below", "1.75"});
    // This station is not in the timeline, so the search below cannot store it and its title keeps
    // the number.
    runCli({"alerts", "add", "restock", "44000099", "--fuel", "gazole"});
    // The search does not go through watchAt, so the feed's clock has to be set by hand first.
    now_->store(parseInternetDateTime("2026-12-15T08:05:00Z").value());
    const Outcome searched = runCli({"search", "--feed-url", emulator_->recordsUrl(), "--at",
                                     "47.2184,-1.5536", "--now", "2026-12-15T08:05:00Z"});
    ASSERT_EQ(searched.exitCode, 0) << searched.err;

    const Outcome listed = runCli({"alerts", "list"});
    EXPECT_THAT(listed.out, HasSubstr("1  SP95-E10 sous 1,750 € à la station 1 Rue De La Paix, "
                                      "44000 Nantes · "));
    EXPECT_THAT(listed.out, HasSubstr("2  Fin de rupture de Gazole à la station 44000099 · "));
    EXPECT_EQ(list()[0]["title"],
              "SP95-E10 sous 1,750 € à la station 1 Rue De La Paix, 44000 Nantes");
}

// Walks the whole timeline with one price alert and one restock alert, a failed check included.
TEST_F(AlertsCliTest, WatchFiresOnCrossingAndAgainOnlyAfterGoingBackUp)
{
    runCli({"alerts", "add", "station", "44000001", "--fuel", "e10", "--below", "1.75"});
    runCli({"alerts", "add", "restock", "44000001", "--fuel", "gazole"});

    // At 1.760 the price is above the limit and the gazole is short, so neither condition holds
    // yet and both alerts can fire later.
    EXPECT_TRUE(firedNumbers(watchAt("2026-12-15T08:05:00Z")).empty());
    const json crossed = watchAt("2026-12-15T09:05:00Z");
    EXPECT_EQ(firedNumbers(crossed), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(crossed["fired"][0]["headline"], "SP95-E10 à 1,739 €");
    EXPECT_EQ(crossed["fired"][0]["station"]["cityLine"], "44000 Nantes");

    // Still below, and the gazole is back: only the restock fires.
    EXPECT_EQ(firedNumbers(watchAt("2026-12-15T10:05:00Z")), (std::vector<std::int64_t>{2}));
    // At 1.770 nothing fires, but this check is what lets alert 1 fire again once the price drops.
    EXPECT_TRUE(firedNumbers(watchAt("2026-12-15T11:05:00Z")).empty());

    // Below again, but the feed fails: nothing fires and nothing is lost.
    now_->store(parseInternetDateTime("2026-12-15T12:05:00Z").value());
    const auto failing = startFeed({parseFaultRule("status=500").value()});
    const Outcome failed = runCli({"watch", "--once", "--now", "2026-12-15T12:05:00Z",
                                   "--feed-url", failing->recordsUrl()});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.out, "");
    // The failed check left the state as it was: the last check is still 11:05 and the last firing
    // still 1.739. Had it recorded the crossing, the check at 12:10 would have had nothing to
    // report.
    const json before = list();
    EXPECT_EQ(before[0]["state"]["lastFiring"]["price"], 1.739);
    EXPECT_EQ(before[0]["state"]["checkedAt"], "2026-12-15T11:05:00Z");

    const Outcome text = runCli({"watch", "--once", "--now", "2026-12-15T12:10:00Z",
                                 "--feed-url", emulator_->recordsUrl()});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.out,
              "Alerte 1 : SP95-E10 à 1,745 € · 1 Rue De La Paix, 44000 Nantes (SP95-E10 sous "
              "1,750 € à la station 44000001)\n");
    const json after = list();
    // The firing is dated by the check, 12:10, not by the price's own update at 11:40.
    EXPECT_EQ(after[0]["state"]["lastFiring"],
              (json{{"at", "2026-12-15T12:10:00Z"}, {"stationId", 44000001}, {"price", 1.745}}));
    EXPECT_TRUE(firedNumbers(watchAt("2026-12-15T12:30:00Z")).empty());
}

// Overlapping checks, such as the timer's and one run by hand, share the same stored alerts; a
// firing has to be claimed by one of them.
TEST_F(AlertsCliTest, ChecksRunningAtOnceReportEachFiringOnce)
{
    runCli({"alerts", "add", "station", "44000001", "--fuel", "e10", "--below", "1.75"});
    runCli(
        {"alerts", "add", "area", "--at", "47.2184,-1.5536", "--fuel", "e10", "--below", "1.75"});
    // This is the first check these alerts get, and the price is already 1.739: an alert that
    // holds from the start fires without having been seen above its limit.
    const char* at = "2026-12-15T09:05:00Z";
    now_->store(parseInternetDateTime(at).value());
    // A slow feed: every check reads the alerts before any has its answer.
    const auto slow = startFeed({}, std::chrono::milliseconds(500));
    std::vector<std::unique_ptr<test::CliProcess>> checks;
    // All three are started before any is waited for; calling finish in this loop would run them
    // one after the other and test nothing about overlap.
    for (int i = 0; i < 3; ++i) {
        checks.push_back(std::make_unique<test::CliProcess>(std::vector<std::string>{
            "watch", "--once", "--json", "--now", at, "--feed-url", slow->recordsUrl()}));
    }
    // Counted over all the checks together, since which process reports which alert is left to
    // timing: {1: 1, 2: 1} means one report per alert in total.
    std::map<std::int64_t, int> reports;
    for (const auto& check : checks) {
        const Outcome outcome = check->finish();
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        for (const std::int64_t number : firedNumbers(json::parse(outcome.out))) ++reports[number];
    }
    EXPECT_EQ(reports, (std::map<std::int64_t, int>{{1, 1}, {2, 1}}));
    EXPECT_TRUE(firedNumbers(watchAt("2026-12-15T09:10:00Z")).empty());
}

TEST_F(AlertsCliTest, StalePricesNeverFire)
{
    // No --max-age-days is given, so the default age limit is at work. The price dates from 11:40
    // on 15 December and is 3 days, 21 hours and 20 minutes old at the check.
    runCli({"alerts", "add", "station", "44000001", "--fuel", "e10", "--below", "1.75"});
    // The 1.745 of 15 December, four days later: too old to tell.
    EXPECT_TRUE(firedNumbers(watchAt("2026-12-19T09:00:00Z")).empty());
    // An outdated price counts as the condition not holding, even though 1.745 is under 1.75.
    EXPECT_EQ(list()[0]["state"]["holds"], false);
}

// A systemctl on PATH that notes its arguments; `is-enabled` ends with $SYSTEMCTL_ENABLED, the
// rest with $SYSTEMCTL_STATUS. The user's own systemd is never asked.
class AlertTimerCliTest : public AlertsCliTest {
protected:
    void SetUp() override
    {
        AlertsCliTest::SetUp();
        const auto bin = folder_.path() / "bin";
        std::filesystem::create_directories(bin);
        // $3 is the subcommand because the calls begin with "--user --quiet"; with other leading
        // options the script would not recognise is-enabled. Both exit codes default to 0, so a
        // test that sets neither variable sees a systemctl that succeeds. The stream is a
        // temporary, so the file is closed before anything runs it.
        std::ofstream(bin / "systemctl")
            << "#!/bin/sh\necho \"$@\" >>'" << log_.string() << "'\n"
            << "[ \"$3\" = is-enabled ] && exit ${SYSTEMCTL_ENABLED:-0}\n"
            << "exit ${SYSTEMCTL_STATUS:-0}\n";
        std::filesystem::permissions(bin / "systemctl", std::filesystem::perms::owner_all);
        ::setenv("PATH", (bin.string() + ":" + path_).c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (folder_.path() / "xdg").c_str(), 1);
    }
    void TearDown() override
    {
        ::setenv("PATH", path_.c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("SYSTEMCTL_STATUS");
        ::unsetenv("SYSTEMCTL_ENABLED");
        AlertsCliTest::TearDown();
    }

    // Reading also clears the log, so the next call returns just the commands run since; the
    // script creates the file again when it next appends.
    std::string takeLog()
    {
        std::string logged = daruvel::testing::readFile(log_);
        std::filesystem::remove(log_);
        return logged;
    }

    std::filesystem::path log_ = folder_.path() / "systemctl.log";
    // Taken before SetUp changes it, so that TearDown puts back the real PATH and the next test
    // does not add its folder on top of this one's.
    std::string path_ = std::getenv("PATH");
};

TEST_F(AlertTimerCliTest, EnableAndDisableSayWhatTheTimerBecame)
{
    struct Case {
        const char* command;
        const char* status;   // of enable or disable
        const char* enabled;  // of is-enabled, asked only after a failure
        int exitCode;
        const char* out;
        const char* err;
    };
    // When systemctl fails, is-enabled decides what to say. After enable, 0 means the timer is
    // linked for later sessions: exit 0 with a warning on the error output and nothing on the
    // standard one; 1 means that nothing was achieved: exit 1. After disable the same two answers
    // mean the opposite.
    const Case cases[] = {
        {"enable", "0", "0", 0, "Alertes activées\n", ""},
        {"disable", "0", "1", 0, "Alertes désactivées\n", ""},
        // Linked, but no user manager to start or stop it now.
        {"enable", "1", "0", 0, "",
         "Alertes activées pour les prochaines sessions, mais le "
         "minuteur n'a pas démarré"},
        {"disable", "1", "1", 0, "",
         "Alertes désactivées pour les prochaines sessions, mais le "
         "minuteur n'a pas pu être arrêté"},
        {"enable", "1", "1", 1, "", "systemctl n'a pas pu activer daruvel-alerts.timer (code 1)"},
        {"disable", "1", "0", 1, "", "systemctl n'a pas pu désactiver daruvel-alerts.timer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.status + " " + c.enabled);
        ::setenv("SYSTEMCTL_STATUS", c.status, 1);
        ::setenv("SYSTEMCTL_ENABLED", c.enabled, 1);
        const Outcome outcome = runCli({"alerts", c.command});
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_THAT(outcome.err, HasSubstr(c.err));
    }
    ::unsetenv("SYSTEMCTL_STATUS");
    ::unsetenv("SYSTEMCTL_ENABLED");
    const std::string logged = takeLog();
    // Covers the first three cases. The folders do not change between them, so daemon-reload comes
    // before the first enable and not before the second, and is-enabled first appears after the
    // third case's failure.
    EXPECT_THAT(logged, HasSubstr("--user --quiet daemon-reload\n"
                                  "--user --quiet enable --now daruvel-alerts.timer\n"
                                  "--user --quiet disable --now daruvel-alerts.timer\n"
                                  "--user --quiet enable --now daruvel-alerts.timer\n"
                                  "--user --quiet is-enabled daruvel-alerts.timer\n"));
}

TEST_F(AlertTimerCliTest, TheTimerChecksTheFoldersItWasEnabledWith)
{
    // A percent sign, quotes and a final backslash in one name; left unescaped, that backslash
    // would swallow the quote that closes the Environment value.
    const auto data = folder_.path() / "data 100% \"sûr\"\\";
    const auto config = folder_.path() / "réglages";
    const auto dropIn =
        folder_.path() / "xdg/systemd/user/daruvel-alerts.service.d/daruvel-folders.conf";
    // The options win over the folders the fixture set in the environment, and it is the options'
    // folders that must reach the timer's service.
    ASSERT_EQ(
        runCli({"--data-dir", data.string(), "--config-dir", config.string(), "alerts", "enable"})
            .exitCode,
        0);
    const std::string root = folder_.path().string();
    EXPECT_THAT(daruvel::testing::readFile(dropIn),
                HasSubstr("[Service]\nEnvironment=\"DARUVEL_DATA_DIR=" + root +
                          "/data 100%% \\\"sûr\\\"\\\\\"\n"
                          "Environment=\"DARUVEL_CONFIG_DIR=" +
                          root + "/réglages\"\n"));
    // The reload goes first, so that systemd knows the new drop-in by the time it starts the
    // timer.
    EXPECT_EQ(takeLog(),
              "--user --quiet daemon-reload\n"
              "--user --quiet enable --now daruvel-alerts.timer\n");

    // The same folders again: nothing for the manager to reread.
    runCli({"--data-dir", data.string(), "--config-dir", config.string(), "alerts", "enable"});
    // The timer is still enabled again, which would repair one switched off in the meantime; it is
    // the reload that an unchanged drop-in saves.
    EXPECT_EQ(takeLog(), "--user --quiet enable --now daruvel-alerts.timer\n");
}

}  // namespace
}  // namespace daruvel
