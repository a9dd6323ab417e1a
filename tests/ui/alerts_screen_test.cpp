/*
 * Drives the alert list, its drafts, the timer switch and the station opener through their public
 * calls, without any window. Alert tests work in a temporary folder of their own and check the
 * result twice: in the model, and through a second AlertDatabase opened on the same folder, which
 * shows what was really stored. The switch and the opener may answer later, so tests wait with
 * QTRY macros before they check or change the fake's answers. The fixture, with its store and
 * filters, is shared by all tests, so a test that changes the search fuel has to put it back.
 */
#include "alerts/alert_database.hpp"
#include "ui/alerts/alert_timer_switch.hpp"
#include "ui/alerts/alerts_screen_model.hpp"
#include "ui/shell/screen_models.hpp"
#include "ui/shell/station_opener.hpp"
#include "ui_fixture.hpp"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace daruvel {

using namespace std::chrono_literals;
using testing::fixedNow;
using testing::makeStation;
using testing::UiFixture;

namespace {

std::filesystem::path pathOf(const QTemporaryDir& folder)
{
    return folder.path().toStdString();
}

// Gazole at 1,769 €, SP98 reported short.
Station stationShortOfSp98()
{
    Station station = makeStation({.id = 44000001, .address = "1 RUE DU PORT", .city = "NANTES",
                                   .postalCode = "44000", .gazole = 1.769});
    station.temporaryShortages = {FuelType::sp98};
    return station;
}

// A timer that answers at once what the test tells it, and remembers what it was asked.
struct FakeTimer {
    // What a read of the timer's state answers; nullopt means that the state cannot be told.
    std::optional<bool> enabled = false;
    std::optional<AlertTimerOutcome> outcome;  // none: done as asked
    std::vector<bool> turned;

    // The callbacks keep a pointer to this fake, so it must outlive the switches made from it.
    // They read its fields when called, so an answer changed after a switch is built counts from
    // the next call.
    AlertTimerSwitch::Timer timer()
    {
        return {.turn =
                    [this](bool on) {
                        turned.push_back(on);
                        return outcome.value_or(AlertTimerOutcome{on, std::nullopt});
                    },
                .enabled = [this] { return enabled; }};
    }
};

// While it lives, every write of this process past 4 KiB fails (EFBIG, its signal ignored):
// a disk that takes no more.
class FullDisk {
public:
    // The signal is already ignored when this body runs, because the initializer of `previous_`
    // does it. Lowering the limit first would leave a moment when an oversized write could kill
    // the process.
    FullDisk()
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        // Only the soft limit drops. The hard one stays as it was, so the destructor can raise the
        // soft limit again without privileges.
        limited.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        // Restored after the limit, in the reverse order of the constructor, so that the default
        // action of SIGXFSZ, ending the process, is never back while the small limit holds.
        std::signal(SIGXFSZ, previous_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*previous_)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved_{};
};

}  // namespace

// The alerts as the app lists, makes, edits and removes them, in the database the command line
// uses; the "Alertes de prix" switch over a fake timer; a station opened by its id.
class AlertsScreenTest : public QObject {
    Q_OBJECT

    AlertsScreenModel model(const QTemporaryDir& folder)
    {
        // The clock is the fixture's fixed time, so texts that depend on age, such as "il y a 2
        // h", are the same on every run.
        return AlertsScreenModel(pathOf(folder), fixture_.store(), fixedNow);
    }

private slots:
    void pricesAreReadAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("price");  // 0: refused
        QTest::newRow("comma") << "1,749" << 1.749;
        QTest::newRow("point") << "1.749" << 1.749;
        QTest::newRow("euro sign and spaces") << " 1,7 € " << 1.7;
        QTest::newRow("whole") << "2" << 2.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("word") << "abc" << 0.0;
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("negative") << "-1,2" << 0.0;
        QTest::newRow("ten euros") << "10" << 0.0;
        QTest::newRow("two commas") << "1,7,4" << 0.0;
    }
    void pricesAreReadAsTyped()
    {
        QFETCH(QString, text);
        QFETCH(double, price);
        // A refused text gives no value and reads as 0 here. That is unambiguous because "0" is
        // itself among the refused texts.
        QCOMPARE(parseLitrePrice(text).value_or(0), price);
    }

    // The draft proposes two cents under today's price: 1,769 gives 1,749. A text that is no price
    // is refused with an error and stores nothing; typing again clears the error, and the save
    // then reaches both the database and the model's list without a reload.
    void aNewAlertIsSeededUnderTodaysPriceAndSavedForTheCommandLine()
    {
        QTemporaryDir folder;
        auto alerts = model(folder);
        QVERIFY(alerts.available());
        QVERIFY(alerts.showsEmptyState());
        // The caller owns the draft it gets, hence the unique_ptr here and in the other tests.
        std::unique_ptr<AlertDraft> draft(
            alerts.draftFor(QVariant::fromValue(stationShortOfSp98())));
        QVERIFY(draft);
        QCOMPARE(draft->fuelLabel(), "Gazole");
        QCOMPARE(draft->todayText(), QString::fromUtf8("Aujourd'hui : 1,769 €"));
        QCOMPARE(draft->priceText(), "1,749");

        draft->setPriceText("1,7x");
        QVERIFY(!draft->save());
        QVERIFY(draft->error().contains("1,749"));
        // Opened anew on the folder, so it reads what is stored and not what the model remembers.
        QVERIFY(AlertDatabase(pathOf(folder)).all().empty());

        QSignalSpy saved(draft.get(), &AlertDraft::saved);
        draft->setPriceText("1,739");
        QVERIFY(draft->error().isEmpty());
        QVERIFY(draft->save());
        QCOMPARE(saved.count(), 1);
        const auto kept = AlertDatabase(pathOf(folder)).all();
        QCOMPARE(kept.size(), std::size_t{1});
        QCOMPARE(kept.front().rule, AlertRule(StationPriceRule{44000001, FuelType::gazole, 1.739}));
        QCOMPARE(alerts.alerts(), kept);
        QVERIFY(!alerts.showsEmptyState());
    }

    // A new alert or a new threshold that the disk refuses is not shown as saved: the form
    // says why and stays open, the list keeps what the database holds.
    void aSaveTheDiskRefusesSaysSo()
    {
        QTemporaryDir folder;
        auto alerts = model(folder);
        std::unique_ptr<AlertDraft> draft(
            alerts.draftFor(QVariant::fromValue(stationShortOfSp98())));
        // Saved with the proposed 1,749 while the disk still takes writes: this is the alert that
        // must come through unchanged.
        QVERIFY(draft->save());
        std::unique_ptr<AlertDraft> edit(alerts.thresholdDraft(0));
        std::unique_ptr<AlertDraft> another(
            alerts.draftFor(QVariant::fromValue(stationShortOfSp98())));
        QSignalSpy saved(edit.get(), &AlertDraft::saved);
        QSignalSpy anotherSaved(another.get(), &AlertDraft::saved);
        edit->setPriceText("1,6");
        another->setPriceText("1,5");  // not the first one again, which would need no write
        // Both start as true, so the test cannot pass without the saves having answered false.
        // They are checked after the block because the limit covers the whole process, and a
        // failure reported inside it might not get written to a log file.
        bool editSaved = true;
        bool anotherWasSaved = true;
        {
            FullDisk full;
            editSaved = edit->save();
            anotherWasSaved = another->save();
        }
        QVERIFY(!editSaved && !anotherWasSaved);
        QCOMPARE(saved.count() + anotherSaved.count(), 0);
        QVERIFY(edit->error().startsWith(QString::fromUtf8("Alerte non enregistrée : ")));
        QVERIFY(another->error().startsWith(QString::fromUtf8("Alerte non enregistrée : ")));
        const auto kept = AlertDatabase(pathOf(folder)).all();
        QCOMPARE(kept.size(), std::size_t{1});
        // Still the first threshold: neither the edit to 1,6 nor the second alert at 1,5 left a
        // trace.
        QCOMPARE(thresholdOf(kept.front().rule), std::optional(1.749));
        QCOMPARE(alerts.alerts(), kept);
    }

    void aStationWithAFuelShortOffersItsRestock_data()
    {
        // Fuels travel as int so that -1 can stand for none, which the enum has no value for.
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("shortFuel");   // -1: none short
        QTest::addColumn<int>("restockFuel");  // -1: not offered
        const auto fuel = [](FuelType type) { return static_cast<int>(type); };
        QTest::newRow("none short") << fuel(FuelType::gazole) << -1 << -1;
        QTest::newRow("the chosen one short")
            << fuel(FuelType::sp98) << fuel(FuelType::sp98) << fuel(FuelType::sp98);
        QTest::newRow("another one short")
            << fuel(FuelType::gazole) << fuel(FuelType::e85) << fuel(FuelType::e85);
    }
    // Each row sets the search fuel and the shortage, asks for a restock alert and also types a
    // price. With gazole chosen and e85 short, the saved rule is a restock of e85 without a
    // threshold; with nothing short, it is a price rule for gazole at 1,5.
    void aStationWithAFuelShortOffersItsRestock()
    {
        QFETCH(int, chosen);
        QFETCH(int, shortFuel);
        QFETCH(int, restockFuel);
        Station station = stationShortOfSp98();
        // The helper's station comes with SP98 short, which would spoil the "none short" row.
        station.temporaryShortages = {};
        if (shortFuel >= 0) station.temporaryShortages = {static_cast<FuelType>(shortFuel)};
        StationFilters filters = fixture_.store().filters();
        filters.fuel = static_cast<FuelType>(chosen);
        fixture_.store().setFilters(filters);

        QTemporaryDir folder;
        auto alerts = model(folder);
        std::unique_ptr<AlertDraft> draft(alerts.draftFor(QVariant::fromValue(station)));
        QCOMPARE(draft->offersRestock(), restockFuel >= 0);
        // Asked for even where it is not offered: the draft must then ignore it and stay a price
        // alert.
        draft->setRestock(true);
        QCOMPARE(draft->restock(), restockFuel >= 0);
        draft->setPriceText("1,5");
        QVERIFY(draft->save());
        const AlertRule& rule = alerts.alerts().front().rule;
        QCOMPARE(kindName(rule), restockFuel >= 0 ? "restock" : "station");
        QCOMPARE(fuelOf(rule), restockFuel >= 0 ? static_cast<FuelType>(restockFuel) : filters.fuel);
        QCOMPARE(thresholdOf(rule), restockFuel >= 0 ? std::nullopt : std::optional(1.5));

        // The store outlives this test, and others expect drafts for gazole, such as the one
        // seeded at 1,749.
        filters.fuel = FuelType::gazole;
        fixture_.store().setFilters(filters);
    }

    void theListShowsEachAlertsStateAndEditsAndRemovesThem()
    {
        QTemporaryDir folder;
        std::vector<Alert> added;
        {
            // The block closes this database before the model opens the same folder, as if a
            // command had run and ended.
            AlertDatabase commandLine(pathOf(folder));
            added = {commandLine.add(StationPriceRule{44000001, FuelType::e10, 1.75}),
                     commandLine.add(RestockRule{44000002, FuelType::sp98})};
            // Only the first alert gets a state, fired two hours ago at 1.739. The second keeps
            // the one it was created with, which the list shows as not yet checked.
            added[0].state = {true, fixedNow() - 2h, AlertFiring{fixedNow() - 2h, 44000001, 1.739}};
            commandLine.saveStates(added);
        }
        auto alerts = model(folder);
        const auto rows = alerts.rows();
        QCOMPARE(rows.size(), 2);
        const auto fired = rows[0].value<AlertRow>();
        QCOMPARE(fired.kindText, QString::fromUtf8("Prix à une station"));
        QCOMPARE(fired.title, QString::fromUtf8("SP95-E10 sous 1,750 € à la station 44000001"));
        QCOMPARE(fired.stateText, QString::fromUtf8("déclenchée il y a 2\u00A0h à 1,739 €"));
        QVERIFY(fired.fired && fired.editable);
        const auto restock = rows[1].value<AlertRow>();
        QCOMPARE(restock.stateText, QString::fromUtf8("pas encore vérifiée"));
        QVERIFY(!restock.fired && !restock.editable);
        // Both give no draft, for different reasons: row 1 is a restock alert, which has no
        // threshold to edit, and row 2 is past the end of the list.
        QVERIFY(!alerts.thresholdDraft(1));
        QVERIFY(!alerts.thresholdDraft(2));

        std::unique_ptr<AlertDraft> edit(alerts.thresholdDraft(0));
        QCOMPARE(edit->priceText(), "1,750");
        QVERIFY(!edit->offersRestock());
        // Typed with a point and two decimals, it is stored as 1.72 and shown as 1,720.
        edit->setPriceText("1.72");
        QVERIFY(edit->save());
        QCOMPARE(thresholdOf(AlertDatabase(pathOf(folder)).all().front().rule), 1.72);
        QCOMPARE(alerts.rows()[0].value<AlertRow>().title,
                 QString::fromUtf8("SP95-E10 sous 1,720 € à la station 44000001"));

        alerts.remove(0);
        QCOMPARE(AlertDatabase(pathOf(folder)).all(), std::vector<Alert>{added[1]});
        // A row that does not exist is ignored: the one alert left stays.
        alerts.remove(5);
        QCOMPARE(alerts.rows().size(), 1);

        // What the command line adds meanwhile shows once read again.
        AlertDatabase(pathOf(folder)).add(RestockRule{44000003, FuelType::gplc});
        alerts.reload();
        QCOMPARE(alerts.rows().size(), 2);
    }

    // Without a folder the screen is unavailable, which is not the same as empty: the empty state,
    // true for a usable folder without alerts, must stay off, and no draft is handed out.
    void withoutADataFolderNoAlertIsKept()
    {
        AlertsScreenModel alerts(std::nullopt, fixture_.store(), fixedNow);
        QVERIFY(!alerts.available());
        QVERIFY(!alerts.showsEmptyState());
        QVERIFY(!alerts.draftFor(QVariant::fromValue(stationShortOfSp98())));
    }

    // Follows the switch through a known state, an unknown one, a failure and a success. An
    // unknown state shows as off with an explanation, and a success after a failure clears the
    // message.
    void theSwitchTurnsTheTimerAndSaysWhyWhenItCannot()
    {
        FakeTimer timer;
        timer.enabled = true;
        AlertTimerSwitch on(timer.timer());
        on.readState();
        // The answer arrives through the event loop, which this macro keeps running until the read
        // is over.
        QTRY_VERIFY(!on.busy());
        QVERIFY(on.on());
        QVERIFY(on.message().isEmpty());

        timer.enabled = std::nullopt;
        AlertTimerSwitch unknown(timer.timer());
        unknown.readState();
        QTRY_VERIFY(!unknown.busy());
        QVERIFY(!unknown.on());
        QVERIFY(unknown.explanation().contains(QString::fromUtf8("inconnu")));

        // A failure that cannot tell the final state either: the switch falls back to off and
        // gives the reason as its explanation.
        timer.outcome = AlertTimerOutcome{std::nullopt, "systemctl introuvable"};
        unknown.turn(true);
        QVERIFY(unknown.on());  // as asked, while it runs
        QTRY_VERIFY(!unknown.busy());
        QVERIFY(!unknown.on());
        QCOMPARE(unknown.explanation(), "systemctl introuvable");

        timer.outcome.reset();
        unknown.turn(true);
        QTRY_VERIFY(!unknown.busy());
        QVERIFY(unknown.on());
        QVERIFY(unknown.message().isEmpty());
        // Two requests for two calls to turn: reading the state never asks the timer to change.
        QCOMPARE(timer.turned, (std::vector{true, true}));
    }

    // After a failure the switch shows the state the timer ended in, whatever was asked.
    void theSwitchShowsWhatTheTimerReallyBecame_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("endsEnabled");
        // The reason is shown even in this row, where the switch ends as asked: enabled, but with
        // a step that failed.
        QTest::newRow("linked, not started") << true << true;
        QTest::newRow("refused to turn on") << true << false;
        QTest::newRow("unlinked, not stopped") << false << false;
        QTest::newRow("refused to turn off") << false << true;
    }
    void theSwitchShowsWhatTheTimerReallyBecame()
    {
        QFETCH(bool, asked);
        QFETCH(bool, endsEnabled);
        FakeTimer timer;
        // Starting from the opposite state makes each request a real change. In "refused to turn
        // off", the timer is on, is asked to go off, and the switch must end up on again.
        timer.enabled = !asked;
        AlertTimerSwitch timerSwitch(timer.timer());
        timerSwitch.readState();
        QTRY_VERIFY(!timerSwitch.busy());
        timer.outcome = AlertTimerOutcome{endsEnabled, "le gestionnaire ne répond pas"};
        timerSwitch.turn(asked);
        QTRY_VERIFY(!timerSwitch.busy());
        QCOMPARE(timerSwitch.on(), endsEnabled);
        QCOMPARE(timerSwitch.explanation(), QString::fromUtf8("le gestionnaire ne répond pas"));
    }

    // A station already in the store is selected at once, without a request. Another one is
    // fetched by its id and selected when the answer comes. An empty answer and a feed error each
    // emit `failed` with their own text.
    void aStationIsOpenedByIdLoadedOrNot()
    {
        const Station loaded = testing::pricedStation(1, 48.86, 2.35, 1.70);
        QVERIFY(fixture_.load({loaded}));
        testing::RecordingOpener links;
        ScreenModels screens(fixture_.store(), fixture_.favorites(), links, ExternalHosts{},
                             fixedNow);
        // This list and `answer` are captured by reference, so they are declared before the opener
        // and outlive it. Assigning `answer` later changes what the next request gets.
        std::vector<std::vector<std::int64_t>> asked;
        FuelAPI::Result answer = std::vector<Station>{stationShortOfSp98()};
        StationOpener opener(fixture_.store(), screens,
                             [&](std::vector<std::int64_t> ids, std::stop_token) {
                                 asked.push_back(ids);
                                 return answer;
                             });
        QSignalSpy failed(&opener, &StationOpener::failed);

        // Checked without waiting, since a loaded station needs no answer from the feed.
        opener.open(1, false);
        QCOMPARE(screens.map()->selectedStationId(), 1);
        QVERIFY(asked.empty());

        opener.open(44000001, true);
        QTRY_COMPARE(screens.map()->selectedStationId(), 44000001);
        QVERIFY(screens.map()->selectionOpensLarge());
        QCOMPARE(asked, (std::vector<std::vector<std::int64_t>>{{44000001}}));
        // This station was fetched and never loaded into the store with the first one, yet its
        // detail can be built.
        std::unique_ptr<StationDetailModel> detail(screens.stationDetail(44000001));
        QVERIFY(detail);
        QCOMPARE(detail->stationId(), 44000001);

        // The request succeeds but finds nothing, which must be reported as an unknown station and
        // not as a feed failure.
        answer = std::vector<Station>{};
        opener.open(99, false);
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(),
                 "La station 99 est introuvable dans le flux des prix.");

        answer = FeedError::badStatus(503);
        opener.open(98, false);
        // The spy keeps earlier signals, so the second failure brings the count to 2 and sits at
        // index 1.
        QTRY_COMPARE(failed.count(), 2);
        QCOMPARE(failed.at(1).at(0).toString(),
                 QString::fromStdString(FeedError::badStatus(503).message()));
        // Neither failure moved the selection away from the last station that opened.
        QCOMPARE(screens.map()->selectedStationId(), 44000001);
    }

private:
    // A fixed search fuel: gazole.
    UiFixture fixture_;
};

}  // namespace daruvel

// The generated .moc file is included after the class because Q_OBJECT is used in a source file:
// its code needs the full class definition, and the link would fail without it.
QTEST_MAIN(daruvel::AlertsScreenTest)
#include "alerts_screen_test.moc"
