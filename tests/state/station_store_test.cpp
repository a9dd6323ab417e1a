/*
 * Drives the station store through its public calls against a feed that answers only when told to,
 * with a clock the test sets and settings saved in a temporary directory. A load runs on a worker
 * thread and its result returns through the event loop, so the tests wait for the feed to be
 * called, answer that call by its index, then wait for loading to end. Between those points they
 * change fields, start newer loads or destroy the store, to pin which result applies, what is
 * saved, which signals are sent and how often the ranking is computed.
 */
#include "state/station_store.hpp"

#include "fake_feed.hpp"
#include "store_fixtures.hpp"
#include "settings/defaults_store.hpp"
#include "settings/user_settings.hpp"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace daruvel {

using namespace std::chrono;
using testing::FakeFeed;
using testing::eastOfLyon;
using testing::ids;
using testing::lyon;
using testing::station;

namespace {

// Same place and same price for each station, so tests that use this tell results apart by id and
// order alone.
FuelAPI::Result stationsWithIds(std::initializer_list<std::int64_t> stationIds)
{
    std::vector<Station> stations;
    for (const std::int64_t id : stationIds) stations.push_back(station(id, lyon, 1.80));
    return stations;
}

}  // namespace

class StationStoreTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after each test function, and for each row of a
    // data-driven one, so no saved setting or feed call carries over.
    void init();
    void cleanup();

    void startsFromTheDefaultsAndWritesNothing();
    void restoresTheSavedSettings_data();
    void restoresTheSavedSettings();
    void savesTheFuelOnlyWhenItChanges();
    void savesVehicleSettingsOnEveryAssignment();
    void searchMovesTheSearchAndLoadsWithItsRadius();
    void onlyTheNewestSearchApplies();
    void aCancelledLoadIsSilentAndLeavesLoadingToTheNewerOne();
    void aFailureKeepsTheStationsUntilTheNextLoadClearsIt();
    void destructionStopsTheRunningLoad();
    void derivesTheRankingFromItsFieldsAndClock();
    void ranksOncePerChangeHoweverOftenRead();
    void aLoadsRankingHoldsForTheFieldsAtItsEnd();

private:
    StationStore& makeStore();
    // What a later launch would read.
    DefaultsStore saved() const { return DefaultsStore(dir_->path().toStdString()); }
    // The file appears with the first save, so its absence proves that nothing was written, not
    // even defaults.
    bool anythingSaved() const { return QFile::exists(dir_->filePath("defaults.json")); }

    std::unique_ptr<QTemporaryDir> dir_;
    std::optional<DefaultsStore> defaults_;
    std::optional<SettingsFile> settings_;
    // Holds its calls in shared state, so the fetch function given to the store and this member
    // see the same calls.
    FakeFeed feed_;
    // Read by the store through the function passed in makeStore(), so a test moves the store's
    // time by assigning here.
    Timestamp now_ = sys_days{2025y / March / 12} + 11h;
    // Declared last and therefore destroyed first, while the settings and the clock it uses still
    // exist.
    std::unique_ptr<StationStore> store_;
};

void StationStoreTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    defaults_.emplace(dir_->path().toStdString());
    // A new fake has its own empty state, so call indexes start again from 0.
    feed_ = FakeFeed();
}

void StationStoreTest::cleanup()
{
    // Users go before what they use: the store, the settings it was given, the defaults under
    // them, then the directory.
    store_.reset();
    settings_.reset();
    defaults_.reset();
    dir_.reset();
}

StationStore& StationStoreTest::makeStore()
{
    // Settings are built here rather than in init(), so a test can first write to defaults_ what
    // an earlier launch would have saved.
    settings_.emplace(*defaults_);
    store_ = std::make_unique<StationStore>(*settings_, feed_.fetch(), [this] { return now_; });
    return *store_;
}

void StationStoreTest::startsFromTheDefaultsAndWritesNothing()
{
    const StationStore& store = makeStore();
    QVERIFY(store.filters() == StationFilters());
    QCOMPARE(store.tankLiters(), 50.0);
    QCOMPARE(store.consumption(), 6.5);
    QVERIFY(store.searchCenter() == (Coordinate{46.6, 2.4}));
    QVERIFY(!store.searchedPlaceName());
    QVERIFY(!store.referenceLocation());
    QVERIFY(store.stations().empty());
    QVERIFY(!store.isLoading());
    QVERIFY(!store.errorMessage());
    QVERIFY(!store.lastLoaded());
    // Building a store must not start a load; only a search or a reload does.
    QCOMPARE(feed_.callCount(), 0);
    QVERIFY(!anythingSaved());
}

void StationStoreTest::restoresTheSavedSettings_data()
{
    QTest::addColumn<QString>("savedFuel");
    QTest::addColumn<double>("savedTank");
    QTest::addColumn<int>("expectedFuel");
    QTest::addColumn<double>("expectedTank");

    QTest::newRow("e85") << "e85" << 60.0 << int(FuelType::e85) << 60.0;
    // Raw values are matched with their case: "E85" is not "e85", so the fuel falls back to gazole
    // while the tank beside it is still restored.
    QTest::newRow("not a raw value") << "E85" << 40.5 << int(FuelType::gazole) << 40.5;
    QTest::newRow("label, not raw value") << "Gazole" << 45.0 << int(FuelType::gazole) << 45.0;
}

void StationStoreTest::restoresTheSavedSettings()
{
    QFETCH(QString, savedFuel);
    QFETCH(double, savedTank);
    QFETCH(int, expectedFuel);
    QFETCH(double, expectedTank);
    // The setters return an error or nothing, so the negation means the write succeeded.
    QVERIFY(!defaults_->setString("defaultFuel", savedFuel.toStdString()));
    QVERIFY(!defaults_->setDouble("tankLiters", savedTank));
    QVERIFY(!defaults_->setString("consumption", "7,2"));  // not a number: the default holds

    const StationStore& store = makeStore();
    QCOMPARE(int(store.filters().fuel), expectedFuel);
    QCOMPARE(store.tankLiters(), expectedTank);
    QCOMPARE(store.consumption(), 6.5);
    // Falling back is done in memory only: the unusable values stay on disk exactly as they were
    // saved.
    QCOMPARE(saved().stringValue("defaultFuel"), std::optional(savedFuel.toStdString()));
    QCOMPARE(saved().stringValue("consumption"), std::optional<std::string>("7,2"));
}

void StationStoreTest::savesTheFuelOnlyWhenItChanges()
{
    StationStore& store = makeStore();
    QSignalSpy filtersChanged(&store, &StationStore::filtersChanged);

    StationFilters filters = store.filters();
    filters.sort = SortMode::distance;
    filters.radiusKm = 20;
    store.setFilters(filters);
    // Setting equal filters still sends the signal, hence two for the two calls. Sort order and
    // radius aren't saved, so no file appears.
    store.setFilters(filters);
    QCOMPARE(filtersChanged.count(), 2);
    QVERIFY(!anythingSaved());

    filters.fuel = FuelType::sp98;
    store.setFilters(filters);
    QCOMPARE(saved().stringValue("defaultFuel"), std::optional<std::string>("sp98"));
    // Back to the default fuel is a change like the others and must be written; otherwise the next
    // launch would restore sp98.
    filters.fuel = FuelType::gazole;
    store.setFilters(filters);
    QCOMPARE(saved().stringValue("defaultFuel"), std::optional<std::string>("gazole"));
    QCOMPARE(filtersChanged.count(), 4);
    // Saving the fuel writes that one key and leaves the untouched tank size out.
    QVERIFY(!saved().doubleValue("tankLiters"));
}

void StationStoreTest::savesVehicleSettingsOnEveryAssignment()
{
    StationStore& store = makeStore();
    QSignalSpy tankChanged(&store, &StationStore::tankLitersChanged);
    QSignalSpy consumptionChanged(&store, &StationStore::consumptionChanged);

    // Assigning the value it already has still signals and saves, unlike the fuel: 50.0 was only a
    // default until now and is on disk afterwards.
    store.setTankLiters(store.tankLiters());
    QCOMPARE(tankChanged.count(), 1);
    QCOMPARE(saved().doubleValue("tankLiters"), std::optional(50.0));
    QVERIFY(!saved().doubleValue("consumption"));

    store.setConsumption(5.4);
    store.setConsumption(5.4);
    QCOMPARE(consumptionChanged.count(), 2);
    QCOMPARE(saved().doubleValue("consumption"), std::optional(5.4));
    QVERIFY(!saved().stringValue("defaultFuel"));
}

void StationStoreTest::searchMovesTheSearchAndLoadsWithItsRadius()
{
    StationStore& store = makeStore();
    QSignalSpy centerChanged(&store, &StationStore::searchCenterChanged);
    QSignalSpy nameChanged(&store, &StationStore::searchedPlaceNameChanged);

    store.search(lyon, QStringLiteral("Lyon"), 7.0);
    QCOMPARE(store.filters().radiusKm, 7.0);
    QVERIFY(store.searchCenter() == lyon);
    QCOMPARE(store.searchedPlaceName(), std::optional<QString>("Lyon"));
    QVERIFY(store.isLoading());
    // The worker calls the feed on its own thread, so the call has to be waited for; isLoading()
    // above is already true when search() returns.
    QTRY_COMPARE(feed_.callCount(), 1);
    QVERIFY(feed_.call(0) == (StationQuery{lyon, 7.0}));

    feed_.answer(0, stationsWithIds({3, 1, 2}));
    QTRY_VERIFY(!store.isLoading());
    // The store keeps the order of the answer; sorting belongs to the ranking.
    QCOMPARE(ids(store.stations()), (std::vector<std::int64_t>{3, 1, 2}));
    QCOMPARE(store.lastLoaded(), std::optional(now_));
    QVERIFY(!store.errorMessage());

    // The same centre again, no name, no radius: everything is assigned and reloaded anyway.
    store.search(lyon, std::nullopt, std::nullopt);
    QCOMPARE(centerChanged.count(), 2);
    QCOMPARE(nameChanged.count(), 2);
    QVERIFY(!store.searchedPlaceName());
    // A search without a radius keeps the current one, here 7.0 from the first search, and the
    // query below carries it.
    QCOMPARE(store.filters().radiusKm, 7.0);
    QTRY_COMPARE(feed_.callCount(), 2);
    QCOMPARE(feed_.call(1).radiusKm, 7.0);
    feed_.answer(1, stationsWithIds({}));
    QTRY_VERIFY(!store.isLoading());
}

void StationStoreTest::onlyTheNewestSearchApplies()
{
    StationStore& store = makeStore();
    QSignalSpy errorChanged(&store, &StationStore::errorMessageChanged);
    store.search(lyon, QStringLiteral("Lyon"), std::nullopt);
    QTRY_COMPARE(feed_.callCount(), 1);

    // The first answer is on its way back when the second search starts.
    feed_.answer(0, stationsWithIds({1}));
    // The answer is already in place when this stops the first load, so the fake returns stations
    // and not a cancellation. The store itself has to recognise the result as outdated.
    store.search(eastOfLyon(30), QStringLiteral("Zone de la carte"), std::nullopt);
    // Wait until the old result has left the feed, then run the event loop, so that it gets its
    // chance to be applied wrongly before the checks.
    QTRY_COMPARE(feed_.returnedCount(), 1);
    QTRY_COMPARE(feed_.callCount(), 2);
    QCoreApplication::processEvents();
    QVERIFY(store.stations().empty());
    QVERIFY(store.isLoading());

    feed_.answer(1, stationsWithIds({2}));
    QTRY_VERIFY(!store.isLoading());
    QCOMPARE(ids(store.stations()), std::vector<std::int64_t>{2});
    QVERIFY(!store.errorMessage());
    QCOMPARE(errorChanged.count(), 2);  // cleared as each load started, never set
}

void StationStoreTest::aCancelledLoadIsSilentAndLeavesLoadingToTheNewerOne()
{
    StationStore& store = makeStore();
    // Records the value at each signal, so that a false sent by the cancelled load would show even
    // if a true followed at once.
    std::vector<bool> loading;
    connect(&store, &StationStore::isLoadingChanged, this,
            [&] { loading.push_back(store.isLoading()); });

    store.reload();
    QTRY_COMPARE(feed_.callCount(), 1);
    store.reload();
    // The first call sees its stop and reports a cancellation.
    QTRY_COMPARE(feed_.returnedCount(), 1);
    QTRY_COMPARE(feed_.callCount(), 2);
    QCoreApplication::processEvents();
    QVERIFY(store.isLoading());
    QVERIFY(!store.errorMessage());

    feed_.answer(1, stationsWithIds({5}));
    QTRY_VERIFY(!store.isLoading());
    // One true for each reload and a single false from the newer one. A false from the cancelled
    // load would hide the progress of the load still running.
    QCOMPARE(loading, (std::vector<bool>{true, true, false}));
    QVERIFY(!store.errorMessage());
    QCOMPARE(ids(store.stations()), std::vector<std::int64_t>{5});
}

void StationStoreTest::aFailureKeepsTheStationsUntilTheNextLoadClearsIt()
{
    StationStore& store = makeStore();
    store.reload();
    QTRY_COMPARE(feed_.callCount(), 1);
    feed_.answer(0, stationsWithIds({1, 2}));
    QTRY_VERIFY(!store.isLoading());
    const Timestamp firstLoad = now_;

    // Moves the clock so that the failed load would show if it touched lastLoaded(), which must
    // keep the time of the stations still displayed.
    now_ += 5min;
    store.reload();
    QTRY_COMPARE(feed_.callCount(), 2);
    feed_.answer(1, FeedError::badStatus(503));
    QTRY_VERIFY(!store.isLoading());
    QCOMPARE(store.errorMessage(),
             std::optional(QString::fromStdString(FeedError::badStatus(503).message())));
    // As properties the optional message is split in two: a flag, and a string that is empty when
    // there is no message.
    QVERIFY(store.property("hasErrorMessage").toBool());
    QCOMPARE(store.property("errorMessage").toString(), *store.errorMessage());
    QCOMPARE(ids(store.stations()), (std::vector<std::int64_t>{1, 2}));
    QCOMPARE(store.lastLoaded(), std::optional(firstLoad));

    store.reload();
    // No waiting here: the old message must be gone by the time reload() returns, not when the
    // answer arrives.
    QVERIFY(!store.errorMessage());
    QVERIFY(store.property("errorMessage").toString().isEmpty());
    QVERIFY(store.isLoading());
    QTRY_COMPARE(feed_.callCount(), 3);
    feed_.answer(2, stationsWithIds({4}));
    QTRY_VERIFY(!store.isLoading());
    QCOMPARE(store.lastLoaded(), std::optional(now_));
}

void StationStoreTest::destructionStopsTheRunningLoad()
{
    makeStore().reload();
    QTRY_COMPARE(feed_.callCount(), 1);
    store_.reset();  // would hang if the worker were not stopped
    // Checked without waiting, because the destructor returns only after its worker has finished
    // with the feed.
    QCOMPARE(feed_.returnedCount(), 1);
}

void StationStoreTest::derivesTheRankingFromItsFieldsAndClock()
{
    StationStore& store = makeStore();
    store.search(lyon, QStringLiteral("Lyon"), std::nullopt);
    QTRY_COMPARE(feed_.callCount(), 1);
    // Three stations share the price 1.80 and differ in distance. The cheapest, 3, is four days
    // old and past the age limit, so it stays out of the ranking and its statistics.
    feed_.answer(0, std::vector<Station>{
                        station(1, eastOfLyon(3), 1.80, now_ - 1h),
                        station(2, eastOfLyon(6), 1.80, now_ - 1h),
                        station(3, eastOfLyon(1), 1.70, now_ - 4 * 24h),  // stale
                        station(4, eastOfLyon(10), 1.80),
                    });
    QTRY_VERIFY(!store.isLoading());

    const VisibleStationsView& view = store.visible();
    QCOMPARE(ids(view.ranked().stations), (std::vector<std::int64_t>{1, 2, 4}));
    QVERIFY(store.distanceOrigin() == lyon);
    // Filling 50 l at 1.80 costs 90. The 10 km there and back use 20 × 6.5 / 100 = 1.3 l, or 2.34
    // more, which makes 92.34.
    QVERIFY(qAbs(*store.realCost(store.stations()[3]) - 92.34) < 1e-6);
    QCOMPARE(view.ranked().stats, std::optional(PriceStats{1.80, 1.80, 1.80, 3}));

    // Ties go to the nearest to the user, and the cost follows the tank.
    store.setReferenceLocation(eastOfLyon(10));
    store.setTankLiters(40);
    // Measured from the user, 10 km east of Lyon, station 4 is 0 km away, 2 is 4 km and 1 is 7 km,
    // so the order turns round.
    QCOMPARE(ids(view.ranked().stations), (std::vector<std::int64_t>{4, 2, 1}));
    QVERIFY(qAbs(store.distanceKm(store.stations()[3])) < 1e-6);
    QCOMPARE(store.realCost(store.stations()[3]), std::optional(40 * 1.80));

    // The age limit is measured from the clock of the ranking, which reads it again each minute.
    now_ -= 2 * 24h;
    // Moving the clock sends no signal, so the ranking still holds for the time it last read.
    QCOMPARE(ids(view.ranked().stations), (std::vector<std::int64_t>{4, 2, 1}));
    auto* const minute = view.findChild<QTimer*>();
    QVERIFY(minute && minute->isActive());
    QCOMPARE(minute->intervalAsDuration(), VisibleStationsView::clockRefresh);
    QSignalSpy changed(&view, &VisibleStationsView::changed);
    // Fires the timer's signal by name instead of waiting a real minute.
    QVERIFY(QMetaObject::invokeMethod(minute, "timeout"));
    QCOMPARE(changed.count(), 1);
    // With the clock two days back, station 3 is two days old instead of four and within the
    // limit, and its 1.70 puts it first.
    QCOMPARE(ids(view.ranked().stations), (std::vector<std::int64_t>{3, 4, 2, 1}));
}

void StationStoreTest::ranksOncePerChangeHoweverOftenRead()
{
    StationStore& store = makeStore();
    const VisibleStationsView& view = store.visible();
    // Every change is read many times over, as the screens' bindings do.
    connect(&view, &VisibleStationsView::changed, this, [&view] {
        // Reading inside the signal handler is the hard case: a view that ranked on each read
        // would count twelve or more for one change.
        for (int read = 0; read < 12; ++read) QVERIFY(view.ranked().input.tankLiters > 0);
    });
    // The change must finish its waiting before it returns, since the count is read right after.
    // It returns void because the Qt Test macros leave the enclosing function with a bare return
    // when they fail.
    const auto rankingsAfter = [&](const std::function<void()>& change) {
        const std::uint64_t before = view.rankingCount();
        change();
        return view.rankingCount() - before;
    };

    // Two rankings for a whole search: one when the centre moves, with the old stations, and one
    // when the new stations arrive.
    QCOMPARE(rankingsAfter([&] {
                 store.search(lyon, QStringLiteral("Lyon"), std::nullopt);  // the centre
                 QTRY_COMPARE(feed_.callCount(), 1);
                 feed_.answer(0, stationsWithIds({1, 2, 3}));
                 QTRY_VERIFY(!store.isLoading());  // the stations
             }),
             std::uint64_t{2});
    StationFilters e10;
    e10.fuel = FuelType::e10;
    QCOMPARE(rankingsAfter([&] { store.setFilters(e10); }), std::uint64_t{1});
    QCOMPARE(rankingsAfter([&] { store.setReferenceLocation(lyon); }), std::uint64_t{1});
    QCOMPARE(rankingsAfter([&] { store.setTankLiters(30); }), std::uint64_t{1});
    QCOMPARE(rankingsAfter([&] { store.setConsumption(5); }), std::uint64_t{1});
    // Loading, and a failed load, leave the ranking as it was.
    QCOMPARE(rankingsAfter([&] {
                 // Neither the start of the load nor its error alters a field that the ranking
                 // depends on, and the old stations stay, so the count must not move.
                 store.reload();
                 QTRY_COMPARE(feed_.callCount(), 2);
                 feed_.answer(1, FeedError::badStatus(503));
                 QTRY_VERIFY(!store.isLoading());
             }),
             std::uint64_t{0});
}

// The worker of a load ranks its stations for the fields as they were when it started; what
// changed meanwhile is ranked for at the end, and either way a load is ranked once.
void StationStoreTest::aLoadsRankingHoldsForTheFieldsAtItsEnd()
{
    StationStore& store = makeStore();
    const VisibleStationsView& view = store.visible();
    // The rows share one store, so their changes add up: once the price limit of 1.75 is set,
    // station 1 at 1.80 stays filtered out in the rows after it.
    const std::vector<std::pair<const char*, std::function<void()>>> changesWhileLoading{
        {"nothing", [] {}},
        {"the filters",
         [&] {
             StationFilters cheap = store.filters();
             cheap.maxPrice = 1.75;
             store.setFilters(cheap);
         }},
        {"the user", [&] { store.setReferenceLocation(eastOfLyon(6)); }},
        {"the tank", [&] { store.setTankLiters(20); }},
        {"the consumption", [&] { store.setConsumption(9); }},
        {"the clock, by a minute", [&] { now_ += 1min; }},
    };
    int load = 0;
    for (const auto& [what, change] : changesWhileLoading) {
        store.reload();
        // The call reaching the feed shows that the load has started; as it blocks there, the
        // change below falls in the middle of the load.
        QTRY_COMPARE(feed_.callCount(), load + 1);
        change();
        // Taken after the change, whose own ranking of the old stations must not count towards the
        // load.
        const std::uint64_t before = view.rankingCount();
        feed_.answer(load++, std::vector<Station>{station(1, eastOfLyon(3), 1.80, now_ - 1h),
                                                  station(2, eastOfLyon(6), 1.70, now_ - 1h)});
        QTRY_VERIFY(!store.isLoading());

        const RankedStations& ranked = view.ranked();
        // Ranking the store's current fields directly gives the expected result, whichever path
        // the store took to its own.
        const RankedStations afresh = rankStations(store.rankingInput());
        QVERIFY2(ids(ranked.stations) == ids(afresh.stations), what);
        QVERIFY2(ranked.stats == afresh.stats, what);
        QVERIFY2(ranked.input.filters == store.filters(), what);
        QVERIFY2(ranked.input.referenceLocation == store.referenceLocation(), what);
        QVERIFY2(ranked.input.tankLiters == store.tankLiters(), what);
        QVERIFY2(ranked.input.consumption == store.consumption(), what);
        QVERIFY2(ranked.input.now == now_, what);
        // Compares addresses, not contents: the ranking must refer to the list the store holds,
        // not to another copy that could go away or differ.
        QVERIFY2(ranked.input.stations.data() == store.stations().data(), what);
        // Read after ranked(), so a ranking put off until the first read would be counted too. Two
        // would mean that the worker's ranking was applied and then done again.
        QVERIFY2(view.rankingCount() - before == 1, what);
    }
}

}  // namespace daruvel

// Runs the tests under a QCoreApplication: the store's results and timer need an event loop, but
// no display.
QTEST_GUILESS_MAIN(daruvel::StationStoreTest)
#include "station_store_test.moc"
