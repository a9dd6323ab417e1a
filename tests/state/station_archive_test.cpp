// The store kept in a StationArchive: loads stored off the main thread, the last search's
// stations at start-up, an area's stored stations after a failed load.
#include "state/station_archive.hpp"

#include "fake_feed.hpp"
#include "settings/defaults_store.hpp"
#include "state/station_store.hpp"
#include "store_fixtures.hpp"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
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

// Both tests work on folders that outlive a launch: calling launch again stands for a restart,
// with new settings, archive and store over the same data. Time moves only when a test changes
// now_, and the feed answers only when a test tells it to.
class StationArchiveTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aLaterLaunchStartsFromTheLastSearchUntilALoadApplies();
    void aFailedLoadShowsTheAreasStoredStationsWithTheirTrueTimes();

private:
    // A launch of the app over the same folders: a store kept in a fresh archive.
    StationStore& launch(const std::filesystem::path& dataDirectory);
    // Quits: the archive finishes its writes.
    void quit();
    std::filesystem::path dataDirectory() const { return dir_->filePath("data").toStdString(); }

    std::unique_ptr<QTemporaryDir> dir_;
    std::optional<DefaultsStore> defaults_;
    std::optional<SettingsFile> settings_;
    FakeFeed feed_;
    Timestamp now_ = sys_days{2026y / December / 16} + 8h + 40min;
    // Declared before the store, so that the store kept in it is destroyed first.
    std::unique_ptr<StationArchive> archive_;
    std::unique_ptr<StationStore> store_;
};

void StationArchiveTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    defaults_.emplace(dir_->filePath("config").toStdString());
    feed_ = FakeFeed();
}

void StationArchiveTest::cleanup()
{
    quit();
    defaults_.reset();
    dir_.reset();
}

StationStore& StationArchiveTest::launch(const std::filesystem::path& dataDirectory)
{
    // The previous launch has to end first: its archive finishes writing, so the new one finds the
    // complete data.
    quit();
    settings_.emplace(*defaults_);
    archive_ = std::make_unique<StationArchive>(dataDirectory);
    store_ = std::make_unique<StationStore>(*settings_, feed_.fetch(), [this] { return now_; });
    // The archive is attached before the store is asked to show what was stored there.
    store_->keepIn(*archive_);
    store_->showLastStored();
    return *store_;
}

void StationArchiveTest::quit()
{
    // The store goes first, since it uses both the archive and the settings.
    store_.reset();
    archive_.reset();
    settings_.reset();
}

void StationArchiveTest::aLaterLaunchStartsFromTheLastSearchUntilALoadApplies()
{
    StationStore& first = launch(dataDirectory());
    first.search(lyon, QStringLiteral("Lyon"), 5.0);
    QTRY_COMPARE(feed_.callCount(), 1);
    feed_.answer(0, std::vector<Station>{station(1, eastOfLyon(1), 1.80, now_ - 1h),
                                         station(2, eastOfLyon(2), 1.75, now_ - 2h)});
    QTRY_COMPARE(ids(first.stations()), (std::vector<std::int64_t>{1, 2}));
    // Stations that come straight from the feed carry no stored time.
    QVERIFY(!first.storedAt());

    now_ += 24h;
    // fetch() holds on to the state of the feed it came from, so the new feed has to be in place
    // before launch. Its call indexes start at 0 again.
    feed_ = FakeFeed();
    StationStore& second = launch(dataDirectory());
    QTRY_COMPARE(ids(second.stations()), (std::vector<std::int64_t>{1, 2}));
    // The clock has moved on by 24 hours, but the stations keep the time of the load that stored
    // them.
    QCOMPARE(second.storedAt(), std::optional(now_ - 24h));
    QCOMPARE(second.searchCenter(), lyon);
    QCOMPARE(second.searchedPlaceName(), std::optional(QStringLiteral("Lyon")));
    // Restored stations do not count as a load of this session.
    QVERIFY(!second.lastLoaded());

    second.search(lyon, QStringLiteral("Autour de moi"), std::nullopt);
    QTRY_COMPARE(feed_.callCount(), 1);
    feed_.answer(0, std::vector<Station>{station(3, eastOfLyon(1), 1.70, now_)});
    QTRY_COMPARE(ids(second.stations()), (std::vector<std::int64_t>{3}));
    // The applied load replaces the restored stations and clears their stored time with them.
    QVERIFY(!second.storedAt());
}

void StationArchiveTest::aFailedLoadShowsTheAreasStoredStationsWithTheirTrueTimes()
{
    const Timestamp storedAt = now_ - 48h;
    {
        // The inner scope closes this database before the archive opens the same folder. Storing a
        // load directly records no search, which is why the launch below shows nothing.
        StationDatabase database(dataDirectory());
        // At the launch, the price of station 1 is 48 + 1 = 49 hours old and that of station 2 is
        // 48 + 240 = 288 hours old. Both are within the 10 km searched, while station 9 is 40 km
        // away.
        const std::vector<Station> stored{station(1, eastOfLyon(1), 1.80, storedAt - 1h),
                                          station(2, eastOfLyon(2), 1.75, storedAt - 24h * 10),
                                          station(9, eastOfLyon(40), 1.60, storedAt)};  // outside
        database.storeLoad(stored, storedAt);
    }
    StationStore& store = launch(dataDirectory());
    store.search(lyon, QStringLiteral("Lyon"), 10.0);
    QVERIFY(store.stations().empty());  // no last search: nothing shown at start
    QVERIFY(store.visible().ranked().stations.empty());  // as the screens read it
    // The ranking was read while empty just above, so the stored stations have to announce a
    // change or a screen would keep showing the empty one.
    QSignalSpy rankingChanged(&store.visible(), &VisibleStationsView::changed);
    QTRY_COMPARE(feed_.callCount(), 1);
    feed_.answer(0, FeedError::badStatus(502));

    QTRY_COMPARE(ids(store.stations()), (std::vector<std::int64_t>{1, 2}));
    // The time of the stored load, not that of the failed attempt.
    QCOMPARE(store.storedAt(), std::optional(storedAt));
    QCOMPARE(store.errorMessage(),
             std::optional(QString::fromStdString(FeedError::badStatus(502).message())));
    QCOMPARE(store.isLoading(), false);
    // A stored price is as old as the feed said: the ten-day-old one is past the 3-day filter.
    QCOMPARE(ids(store.visible().ranked().stations), (std::vector<std::int64_t>{1}));
    QVERIFY(!rankingChanged.isEmpty());
}

}  // namespace daruvel

QTEST_GUILESS_MAIN(daruvel::StationArchiveTest)
#include "station_archive_test.moc"
