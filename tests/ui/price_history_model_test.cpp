// The detail's "Historique" over a real database on a temporary folder.
#include "settings/defaults_store.hpp"
#include "state/settings_file.hpp"
#include "state/station_archive.hpp"
#include "state/station_store.hpp"
#include "ui/detail/price_history_model.hpp"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

namespace daruvel {

using namespace std::chrono;

namespace {

// 16 December 2026, 09:40 in Paris.
const Timestamp now = sys_days{2026y / December / 16} + 8h + 40min;

// A station with a gazole price and no other fuel, so choosing another fuel finds nothing
// recorded. The id is 7 unless the caller changes it.
Station priced(double gazole, Timestamp updatedAt)
{
    Station station;
    station.id = 7;
    station.latitude = 48.85;
    station.longitude = 2.35;
    station.prices.set({FuelType::gazole, gazole, updatedAt});
    return station;
}

}  // namespace

// The tests share one database folder and one store, filled once in initTestCase; each builds its
// own model over them with a clock stopped at `now`, so the expected dates do not depend on the
// day of the run.
class PriceHistoryModelTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Optional because they need the folder's path, and are filled in initTestCase. Settings are
    // built from defaults and the store from settings; members are destroyed in reverse order, so
    // each goes before the one it was built from, and the folder last.
    std::optional<DefaultsStore> defaults_;
    std::optional<SettingsFile> settings_;
    std::optional<StationStore> store_;
    std::optional<StationArchive> archive_;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Gazole over 60 days: 1,800 € until 40 days ago, 1,700 € until 12 days ago, 1,650 €
        // since; each load stored a day apart.
        StationDatabase database(dir_.filePath("data").toStdString());
        // Counted back from 16 December, the prices start on 17 October, 6 November and 4
        // December, each stored an hour after its own date.
        for (const auto& [price, daysAgo] :
             {std::pair{1.800, 60}, std::pair{1.700, 40}, std::pair{1.650, 12}}) {
            const std::vector<Station> load{priced(price, now - days(daysAgo))};
            database.storeLoad(load, now - days(daysAgo) + 1h);
        }
        // A second station with a single recorded price, for the case where there is not enough to
        // draw.
        Station once = priced(1.750, now - days(3));
        once.id = 8;
        database.storeLoad(std::vector{once}, now - days(3) + 1h);
        defaults_.emplace(dir_.filePath("config").toStdString());
        settings_.emplace(*defaults_);
        // The store's feed returns no station, so the prices the model shows can only come from
        // the database.
        store_.emplace(*settings_, [](const StationQuery&, std::stop_token) {
            return FuelAPI::Result(std::vector<Station>{});
        });
        // Opens the folder the loads above were written to.
        archive_.emplace(dir_.filePath("data").toStdString());
    }

    void showsTheChosenFuelOverThePeriodWithItsLowHighAndBadge()
    {
        PriceHistoryModel model(7, *store_, &*archive_, [] { return now; });
        // History arrives after the constructor returns, so the test waits for it before reading
        // anything else.
        QTRY_VERIFY(model.hasHistory());
        QCOMPARE(model.days(), 30);
        // The price in effect 30 days ago opens the period: 31 days, 16/11 to 16/12.
        const QVariantList prices = model.prices();
        // Both ends count: 15 days from 16 to 30 November and 16 in December. The middle one, at
        // index 15, is 1 December.
        QCOMPARE(prices.size(), 31);
        QCOMPARE(prices.front().toDouble(), 1.700);
        QCOMPARE(prices.back().toDouble(), 1.650);
        QCOMPARE(model.firstDayText(), QStringLiteral("16/11"));
        QCOMPARE(model.middleDayText(), QStringLiteral("01/12"));
        QCOMPARE(model.lastDayText(), QStringLiteral("16/12"));
        QCOMPARE(model.lowText(), QStringLiteral("1,650 €"));
        QCOMPARE(model.highText(), QStringLiteral("1,700 €"));
        // Lowest over the whole period shown.
        QCOMPARE(model.badgeText(), QStringLiteral("Prix le plus bas depuis 31 jours"));

        model.setDays(90);
        // The period asked for is cut to what is recorded: 17 October to 16 December is 15 + 30 +
        // 16 = 61 days, not 91. Waiting on the size also makes sure the texts below are read after
        // the new period is in.
        QTRY_COMPARE(model.prices().size(), 61);  // from the first record, 60 days ago
        QCOMPARE(model.highText(), QStringLiteral("1,800 €"));
        QCOMPARE(model.badgeText(), QStringLiteral("Prix le plus bas depuis 61 jours"));
    }

    void followsTheChosenFuel()
    {
        PriceHistoryModel model(7, *store_, &*archive_, [] { return now; });
        QTRY_VERIFY(model.hasHistory());
        StationFilters filters = store_->filters();
        filters.fuel = FuelType::e10;
        store_->setFilters(filters);
        // Both conditions are needed: a missing history is an answer only once loading has ended.
        QTRY_VERIFY(!model.hasHistory() && !model.loading());
        QVERIFY(model.prices().isEmpty());
        QCOMPARE(model.badgeText(), QString());
        // Back to gazole, which also leaves the shared store as the next tests expect it.
        filters.fuel = FuelType::gazole;
        store_->setFilters(filters);
        QTRY_VERIFY(model.hasHistory());
    }

    void onePriceIsNoHistoryYet()
    {
        PriceHistoryModel model(8, *store_, &*archive_, [] { return now; });
        QTRY_VERIFY(!model.loading());
        QVERIFY(!model.hasHistory());
        QCOMPARE(model.emptyText(), QString::fromUtf8("Pas encore d'historique pour ce carburant"));
    }

    void withoutADatabaseThereIsNoHistory()
    {
        // A null archive stands for no database. Nothing is waited for: the model must already be
        // idle when its constructor returns.
        PriceHistoryModel model(7, *store_, nullptr, [] { return now; });
        QVERIFY(!model.hasHistory());
        QVERIFY(!model.loading());
    }
};

}  // namespace daruvel

QTEST_GUILESS_MAIN(daruvel::PriceHistoryModelTest)
#include "price_history_model_test.moc"
