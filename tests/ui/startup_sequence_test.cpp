/*
 * Drives the first search of the application through a fake position provider. Showing the root
 * view asks for a position and waits in short steps; a fix becomes the reference location and then
 * the centre of the search, and after 25 steps without one the search goes to Paris. It happens
 * once, and later fixes move only the reference. The tests check the resulting state and also the
 * order of the store's signals, since a search before the reference is set would end in the same
 * state.
 */
#include "ui/startup/startup_sequence.hpp"

#include "location/fake_position_provider.hpp"
#include "settings/defaults_store.hpp"
#include "settings/user_settings.hpp"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <memory>

namespace daruvel {

using namespace std::chrono_literals;
using Status = PositionProvider::AuthorizationStatus;

namespace {

constexpr Coordinate nantes{47.2184, -1.5536};
constexpr Coordinate rennes{48.1173, -1.6778};
// Short enough that the full 25 waits take about 100 ms, yet leaves room to look at the state
// during the wait.
constexpr auto interval = 4ms;

// The root view's world: a store over an empty feed, a location manager over a provider the
// test drives, and the sequence under test, with a short wait between position checks.
struct World {
    explicit World(Status status, std::chrono::milliseconds wait = interval)
        : defaults(directory.path().toStdString()),
          settings(defaults),
          store(settings,
                [](const StationQuery&, std::stop_token) {
                    // A successful answer with no stations, so a search neither fails nor touches
                    // the network.
                    return FuelAPI::Result(std::vector<Station>{});
                }),
          location(
              std::unique_ptr<PositionProvider>(provider = new test::FakePositionProvider(status))),
          startup(store, location, wait)
    {
        // What the store saw, in order: "reference" and "search" (a new centre).
        QObject::connect(&store, &StationStore::referenceLocationChanged,
                         [this] { events << "reference"; });
        QObject::connect(&store, &StationStore::searchCenterChanged,
                         [this] { events << "search"; });
    }

    // Members are built in this order and destroyed in reverse, and the order matters: the
    // defaults need the directory's path, the settings need the defaults, the store needs the
    // settings, and the sequence needs both store and location manager.
    QTemporaryDir directory;
    DefaultsStore defaults;
    SettingsFile settings;
    StationStore store;
    // Not owned: the location manager holds the provider through its unique_ptr. It is declared
    // before location because that member's initializer assigns it.
    test::FakePositionProvider* provider;
    LocationManager location;
    StartupSequence startup;
    QStringList events;
};

}  // namespace

class StartupSequenceTest : public QObject {
    Q_OBJECT

private slots:
    void aFixWithinTheWaitIsSearchedAroundAfterBecomingTheReference()
    {
        World world(Status::authorizedWhenInUse);
        world.startup.rootViewShown();
        QCOMPARE(world.provider->locationRequests, 1);
        // Five waits, about 20 ms, stay well short of the 25 that would start the Paris search.
        QTest::qWait(5 * interval.count());
        QVERIFY(!world.startup.searchStarted());

        // Of several positions in one delivery the last is used, so nantes is expected and not
        // rennes.
        world.provider->deliver({rennes, nantes});
        QTRY_VERIFY(world.startup.searchStarted());
        QCOMPARE(world.store.searchCenter(), nantes);
        QCOMPARE(world.store.searchedPlaceName(), QStringLiteral("Autour de moi"));
        QCOMPARE(world.store.referenceLocation(), nantes);
        // Searching around the user must leave the radius at its default.
        QCOMPARE(world.store.filters().radiusKm, StationFilters{}.radiusKm);
        // The sync copies the delivery at once; the wait then sets it again and searches.
        QCOMPARE(world.events, (QStringList{"reference", "reference", "search"}));
    }

    void aFixAlreadyThereIsUsedWithoutWaiting()
    {
        World world(Status::authorizedWhenInUse);
        world.provider->deliver({rennes});
        world.startup.rootViewShown();
        // Checked without running the event loop, so the search has to start inside rootViewShown
        // itself.
        QVERIFY(world.startup.searchStarted());
        QCOMPARE(world.store.searchCenter(), rennes);
        // The reference is set once here, against twice when the fix arrives during the wait.
        QCOMPARE(world.events, (QStringList{"reference", "search"}));
    }

    void aFixDeliveredDuringTheWaitEndsItAtOnce()
    {
        // A place chosen in Réglages answers on the next turn of the event loop: no pause.
        World world(Status::authorizedWhenInUse, std::chrono::hours(1));
        world.startup.rootViewShown();
        QVERIFY(!world.startup.searchStarted());
        world.provider->deliver({nantes});
        // With an hour between checks no timer can have fired, so only the delivery itself can
        // have started the search.
        QVERIFY(world.startup.searchStarted());
        QCOMPARE(world.store.searchCenter(), nantes);
        QCOMPARE(world.store.searchedPlaceName(), QStringLiteral("Autour de moi"));
    }

    void noFixSearchesParisAfterTwentyFiveWaits()
    {
        World world(Status::denied);
        QElapsedTimer elapsed;
        elapsed.start();
        world.startup.rootViewShown();
        // With permission denied, neither a position nor an authorization is requested, yet the
        // wait still runs its course.
        QCOMPARE(world.provider->locationRequests + world.provider->authorizationRequests, 0);
        QTRY_VERIFY(world.startup.searchStarted());
        // Timers may fire a little early, never by a whole wait in 25.
        QVERIFY(elapsed.elapsed() >= 24 * interval.count());
        QCOMPARE(world.store.searchCenter(), StartupSequence::defaultCenter);
        QCOMPARE(world.store.searchCenter(), (Coordinate{48.8566, 2.3522}));
        QCOMPARE(world.store.searchedPlaceName(), QStringLiteral("Paris"));
        // Paris is only a place to search around; it must not pass for the user's own position, so
        // the reference stays empty.
        QCOMPARE(world.store.referenceLocation(), std::nullopt);
        QCOMPARE(world.events, QStringList{"search"});
    }

    void aLateFixMovesOnlyTheReference()
    {
        World world(Status::notDetermined);
        world.startup.rootViewShown();
        // An undecided permission leads to one authorization request. It goes unanswered here
        // until the fallback search has run.
        QCOMPARE(world.provider->authorizationRequests, 1);
        QTRY_VERIFY(world.startup.searchStarted());

        world.provider->reportAuthorization(Status::authorizedWhenInUse);
        world.provider->deliver({nantes});
        QCOMPARE(world.store.referenceLocation(), nantes);
        QCOMPARE(world.store.searchCenter(), StartupSequence::defaultCenter);
        QCOMPARE(world.store.searchedPlaceName(), QStringLiteral("Paris"));

        // A delivery of no position keeps the last known one.
        world.provider->deliver({});
        QCOMPARE(world.store.referenceLocation(), nantes);
        world.provider->deliver({rennes});
        QCOMPARE(world.store.referenceLocation(), rennes);
        // One search in all, and two reference changes for three deliveries: the empty one leaves
        // no event.
        QCOMPARE(world.events, (QStringList{"search", "reference", "reference"}));
    }

    void laterShowingsStartNothing()
    {
        World world(Status::authorizedWhenInUse);
        world.startup.rootViewShown();
        world.startup.rootViewShown();  // during the wait
        world.provider->deliver({nantes});
        QTRY_VERIFY(world.startup.searchStarted());
        world.startup.rootViewShown();  // after the search
        // Thirty waits outlast the 25 of a whole sequence, so a second one started by the extra
        // showings would have had time to finish and be noticed.
        QTest::qWait(30 * interval.count());
        QCOMPARE(world.provider->locationRequests, 1);
        QCOMPARE(world.events.count("search"), 1);
    }
};

}  // namespace daruvel

// The sequence needs an event loop for its timers but no window system, so a core application is
// enough.
QTEST_GUILESS_MAIN(daruvel::StartupSequenceTest)
#include "startup_sequence_test.moc"
