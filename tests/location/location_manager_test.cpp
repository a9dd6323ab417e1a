/*
 * Checks how LocationManager turns permission states and position reports into a location and
 * change signals. Each test calls start, which hands a FakePositionProvider to a new manager and
 * keeps a raw pointer to it. The test then plays the system's part through that pointer and reads
 * the manager's state, its signal counts and the number of requests that reached the provider.
 */
#include "location/location_manager.hpp"

#include "fake_position_provider.hpp"

#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <optional>

namespace daruvel::test {

using Status = PositionProvider::AuthorizationStatus;

class LocationManagerTest : public QObject {
    Q_OBJECT

private:
    // Points into the provider given to manager_, so it is only usable between start and cleanup.
    FakePositionProvider* provider_ = nullptr;
    std::unique_ptr<LocationManager> manager_;

    void start(Status status)
    {
        auto provider = std::make_unique<FakePositionProvider>(status);
        // Taken before the move below, which leaves the local pointer empty.
        provider_ = provider.get();
        manager_ = std::make_unique<LocationManager>(std::move(provider));
    }

    static constexpr Coordinate nantes{47.2172, -1.5534};
    static constexpr Coordinate paris{48.8566, 2.3522};

private slots:
    // Qt Test runs this after each test function, even one that a failed check ended early.
    void cleanup() { manager_.reset(); }

    void firstLaunchAsksPermissionThenOneFix()
    {
        start(Status::notDetermined);
        QCOMPARE(manager_->authorization(), Status::notDetermined);
        QSignalSpy authorizationChanges(manager_.get(), &LocationManager::authorizationChanged);
        QSignalSpy locationChanges(manager_.get(), &LocationManager::locationChanged);

        manager_->request();
        QCOMPARE(provider_->authorizationRequests, 1);
        QCOMPARE(provider_->locationRequests, 0);

        provider_->reportAuthorization(Status::authorizedWhenInUse);
        QCOMPARE(authorizationChanges.count(), 1);
        QCOMPARE(manager_->authorization(), Status::authorizedWhenInUse);
        QCOMPARE(manager_->property("authorization").value<Status>(), Status::authorizedWhenInUse);
        // The grant itself triggers the fix: request was called once, before the answer, and isn't
        // repeated.
        QCOMPARE(provider_->locationRequests, 1);
        QVERIFY(!manager_->location());

        provider_->deliver({nantes});
        QCOMPARE(locationChanges.count(), 1);
        QCOMPARE(manager_->location(), std::optional(nantes));
        QVERIFY(manager_->property("location").value<std::optional<Coordinate>>() == nantes);
    }

    void grantedPermissionAsksForAFixAtOnce_data()
    {
        QTest::addColumn<Status>("status");
        QTest::newRow("when in use") << Status::authorizedWhenInUse;
        QTest::newRow("always") << Status::authorizedAlways;
    }

    void grantedPermissionAsksForAFixAtOnce()
    {
        QFETCH(Status, status);
        start(status);
        manager_->request();
        QCOMPARE(provider_->locationRequests, 1);
        QCOMPARE(provider_->authorizationRequests, 0);
    }

    void refusedPermissionAsksNothing_data()
    {
        QTest::addColumn<Status>("status");
        QTest::newRow("denied") << Status::denied;
        QTest::newRow("restricted") << Status::restricted;
    }

    void refusedPermissionAsksNothing()
    {
        QFETCH(Status, status);
        start(status);
        manager_->request();
        // Even a fresh report of the refusal must not lead to a request or a new prompt.
        provider_->reportAuthorization(status);
        QCOMPARE(provider_->locationRequests, 0);
        QCOMPARE(provider_->authorizationRequests, 0);
        QVERIFY(!manager_->location());
    }

    void deliveryKeepsTheLastPosition()
    {
        start(Status::authorizedWhenInUse);
        QSignalSpy locationChanges(manager_.get(), &LocationManager::locationChanged);

        provider_->deliver({paris, nantes});
        QCOMPARE(manager_->location(), std::optional(nantes));

        // An equal value still notifies.
        provider_->deliver({nantes});
        QCOMPARE(locationChanges.count(), 2);

        // An empty batch clears the location and notifies, unlike a failure, which leaves the
        // earlier fix alone.
        provider_->deliver({});
        QVERIFY(!manager_->location());
        QCOMPARE(locationChanges.count(), 3);
    }

    void failureKeepsTheEarlierFix()
    {
        start(Status::authorizedWhenInUse);
        provider_->deliver({paris});
        // Created after the delivery, so a count of 0 means the failure alone sent no signal.
        QSignalSpy locationChanges(manager_.get(), &LocationManager::locationChanged);

        provider_->fail();
        QCOMPARE(manager_->location(), std::optional(paris));
        QCOMPARE(locationChanges.count(), 0);
    }
};

}  // namespace daruvel::test

// Runs the tests with a QCoreApplication and no GUI. The moc include after it is needed because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(daruvel::test::LocationManagerTest)
#include "location_manager_test.moc"
