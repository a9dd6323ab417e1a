// The app over a local database: the last search's stored stations while the feed fails, then
// the fresh ones, as the drawn window shows them.
#include "model/french_format.hpp"
#include "storage/station_database.hpp"
#include "app_window.hpp"
#include "ui_fixture.hpp"
#include "user_input.hpp"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

namespace daruvel {

using namespace std::chrono_literals;
using testing::findVisibleItem;
using testing::tap;
using testing::paris;
using testing::waitForVisibleItem;

namespace {

// What the last runs left: one station near Paris, stored three days ago at 1,750 €, then a day
// ago with its price of an hour before that, and the search that found it.
Timestamp storedAt()
{
    // Fixed on the first call and reused, because the seeded prices, the stored search and the
    // expected text must agree to the minute even if the clock moves on during the run.
    static const Timestamp instant =
        std::chrono::floor<std::chrono::minutes>(std::chrono::system_clock::now() - 24h);
    return instant;
}

std::string seededDatabase(const QTemporaryDir& directory)
{
    // The database is local to this function, so it is closed before the caller hands the folder's
    // path to the app.
    StationDatabase database(directory.path().toStdString());
    Station station = testing::makeStation({.id = 1, .address = "1 RUE DE LA PAIX",
                                            .city = "PARIS", .postalCode = "75002",
                                            .gazole = 1.70});
    // Copied before the second price is set, so both loads describe station 1 and differ only in
    // price and time. makeStation dates its price from fixedNow(), hence the explicit prices dated
    // from storedAt() in both copies.
    Station before = station;
    before.prices.set({FuelType::gazole, 1.75, storedAt() - 48h});
    database.storeLoad(std::vector{before}, storedAt() - 48h);
    station.prices.set({FuelType::gazole, 1.70, storedAt() - 1h});  // as old as it was
    const std::vector<Station> load{station};
    // Only this second load carries a search; the first one adds nothing but an older price.
    database.storeLoad(load, storedAt(), StoredSearch{paris, 10, "Paris", storedAt()});
    return directory.path().toStdString();
}

// A missing item reads as an empty string, so comparing it with an expected text fails the test
// instead of dereferencing null.
QString text(QQuickItem* item)
{
    return item ? item->property("text").toString() : QString();
}

}  // namespace

// The slots run in the order written, on one window and one database, and each starts from the
// screen the previous one left: the detail is opened from the list tab that the first test shows.
class StoredPricesScreenTest : public QObject {
    Q_OBJECT

    QTemporaryDir dataDirectory_;
    // Declared after dataDirectory_, since members are built in order and destroyed in reverse:
    // the folder exists before the app is set up and outlives it. The feed answers 503 until a
    // test calls setFeed.
    testing::AppWindow appWindow_{FeedError::badStatus(503), {390, 844},
                                  [this](DaruvelApp::Services& services) {
                                      services.dataDirectory = seededDatabase(dataDirectory_);
                                  }};
    QQuickWindow* window_ = nullptr;
    // Dated by its price, not by when it was stored.
    const QString storedText =
        QStringLiteral("Prix du ") + QString::fromStdString(formatDayAndTime(storedAt() - 1h));

private slots:
    void initTestCase()
    {
        // When this fails, Qt Test runs none of the test slots, so they don't meet a null window_.
        QVERIFY(appWindow_.started());
        window_ = appWindow_.window();
    }

    void aFailedLoadKeepsTheStoredStationsWithTheirAgeAndTheError()
    {
        QCOMPARE(text(waitForVisibleItem(window_, "storedPrices")), storedText);
        QVERIFY(waitForVisibleItem(window_, "statusError") != nullptr);
        // Id 1 exists only in the seeded database, as the feed has returned nothing but an error
        // so far.
        QCOMPARE(appWindow_.app().store().stations().front().id, std::int64_t{1});

        QVERIFY(appWindow_.showTab(QStringLiteral("Liste")));
        QVERIFY(text(waitForVisibleItem(window_, "sectionHeader")).endsWith(" · " + storedText));
    }

    void theDetailDrawsTheStoredPriceHistory()
    {
        QVERIFY(tap(window_, waitForVisibleItem(window_, "address")));
        QVERIFY(waitForVisibleItem(window_, "backButton") != nullptr);
        // Looked up whether visible or not, because the button must first be scrolled into view;
        // the visible lookups come after that.
        QTRY_VERIFY(testing::findItem(window_, "historyDays_90") != nullptr);
        QVERIFY(testing::scrollIntoView(window_, testing::findItem(window_, "historyDays_90")));
        QVERIFY(waitForVisibleItem(window_, "historyChart") != nullptr);
        QVERIFY(waitForVisibleItem(window_, "historyLow") != nullptr);
        // The low is the lesser of the two stored prices, 1.75 and 1.70. The axis below runs from
        // 1,700 € to 1,750 €, so its top proves that the older load was read as well.
        QCOMPARE(waitForVisibleItem(window_, "historyLow")->property("value").toString(),
                 QStringLiteral("1,700 €"));
        QCOMPARE(text(waitForVisibleItem(window_, "historyAxisHigh")), QStringLiteral("1,750 €"));
        QCOMPARE(text(waitForVisibleItem(window_, "historyAxisLow")), QStringLiteral("1,700 €"));
        QVERIFY(tap(window_, waitForVisibleItem(window_, "historyDays_90")));
        QTRY_COMPARE(findVisibleItem(window_, "historyDays_90")->property("checked").toBool(),
                     true);
        // Leaves the detail, so that the next test finds the list's header again.
        QVERIFY(tap(window_, waitForVisibleItem(window_, "backButton")));
    }

    void theFreshResultReplacesThem()
    {
        appWindow_.setFeed(std::vector{testing::freshStation(
            {.id = 2, .address = "8 RUE DE RIVOLI", .city = "PARIS", .postalCode = "75001",
             .gazole = 1.80})});
        // setFeed only changes what the next request gets; the reload makes the store ask for it.
        appWindow_.app().store().reload();
        QTRY_VERIFY(!appWindow_.app().store().isLoading());
        QCOMPARE(appWindow_.app().store().stations().front().id, std::int64_t{2});
        QTRY_VERIFY(!text(findVisibleItem(window_, "sectionHeader")).contains("Prix du"));
        QVERIFY(appWindow_.showTab(QStringLiteral("Carte")));
        QTRY_VERIFY(!findVisibleItem(window_, "storedPrices"));
    }

    // A trip's stations are kept like a search's.
    void aTripStoresItsStations()
    {
        // Id 3 is in neither the seed nor the earlier feed, so finding it in the database shows
        // that the trip stored it.
        appWindow_.setFeed(std::vector{testing::freshStation(
            {.id = 3, .address = "2 RUE DE LA PAIX", .city = "PARIS", .postalCode = "75002",
             .gazole = 1.75})});
        RouteScreenModel& trip = appWindow_.app().route();
        trip.choosePlace(RouteScreenModel::Departure, QGeoCoordinate(paris.latitude, paris.longitude),
                         QStringLiteral("Paris"));
        trip.choosePlace(RouteScreenModel::Arrival, QGeoCoordinate(45.7640, 4.8357),
                         QStringLiteral("Lyon"));
        trip.compute();
        QTRY_COMPARE(trip.rows()->rowCount(), 1);
        // Each retry opens the database anew beside the running app, so it sees what has been
        // written to the folder, even if that happens after the rows appear.
        QTRY_VERIFY(StationDatabase(dataDirectory_.path().toStdString()).station(3).has_value());
    }
};

}  // namespace daruvel

QTEST_MAIN(daruvel::StoredPricesScreenTest)
#include "stored_prices_screen_test.moc"
