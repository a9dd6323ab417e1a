/*
 * Drives a chosen place and the system's own position source through a location manager, to pin
 * down which of the two the manager reports. start() builds the chain for one launch: a fake
 * system source inside a PositionChoice, itself owned by the manager, over settings stored in a
 * temporary directory. Calling start() again within a test plays a relaunch over the same
 * directory.
 */
#include "location/location_manager.hpp"
#include "location/position_choice.hpp"

#include "fake_position_provider.hpp"
#include "settings/defaults_store.hpp"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace daruvel::test {

using Status = PositionProvider::AuthorizationStatus;

namespace {

constexpr Coordinate nantes{47.2184, -1.5536};
constexpr Coordinate rennes{48.1173, -1.6778};

}  // namespace

// The position chosen in Réglages in front of a system source that the test drives, with a
// location manager over it as the app has.
class PositionChoiceTest : public QObject {
    Q_OBJECT

    QTemporaryDir directory_;
    std::optional<DefaultsStore> defaults_;
    // system_ and choice_ own nothing: they point into the chain that manager_ holds, so each
    // start() makes pointers copied earlier stale.
    FakePositionProvider* system_ = nullptr;
    PositionChoice* choice_ = nullptr;
    // Declared after defaults_ so that it is destroyed before the store its choice was built over.
    std::unique_ptr<LocationManager> manager_;

    void start(Status system)
    {
        // The old manager has to go first, because emplace() destroys the store under the choice
        // it owns.
        manager_.reset();
        defaults_.emplace(directory_.path().toStdString());
        auto choice = std::make_unique<PositionChoice>(
            std::unique_ptr<PositionProvider>(system_ = new FakePositionProvider(system)),
            UserSettings(*defaults_));
        choice_ = choice.get();
        manager_ = std::make_unique<LocationManager>(std::move(choice));
    }

private slots:
    // The directory is shared by the whole run, so without this a place saved by one test would be
    // found by the next.
    void init() { QFile::remove(directory_.filePath("defaults.json")); }

    void aChosenPlaceIsTheDevicePositionFromTheNextLaunch()
    {
        start(Status::denied);
        QVERIFY(!choice_->place());
        QCOMPARE(manager_->authorization(), Status::denied);

        choice_->choosePlace({"Nantes", nantes.latitude, nantes.longitude});
        QCOMPARE(manager_->authorization(), Status::authorizedWhenInUse);
        QTRY_COMPARE(manager_->location(), std::optional(nantes));

        start(Status::denied);  // the next launch, over the same settings
        QCOMPARE(choice_->place()->name, std::string("Nantes"));
        QCOMPARE(manager_->authorization(), Status::authorizedWhenInUse);
        manager_->request();
        QTRY_COMPARE(manager_->location(), std::optional(nantes));
        // start() made a new fake with its own counters, so zero here covers the whole second
        // launch, including the explicit request().
        QCOMPARE(system_->locationRequests + system_->authorizationRequests, 0);
    }

    void theSystemIsNotHeardWhileAPlaceIsChosen()
    {
        start(Status::authorizedWhenInUse);
        choice_->choosePlace({"Nantes", nantes.latitude, nantes.longitude});
        QTRY_COMPARE(manager_->location(), std::optional(nantes));
        system_->deliver({rennes});
        system_->reportAuthorization(Status::denied);
        QCOMPARE(manager_->location(), std::optional(nantes));
        QCOMPARE(manager_->authorization(), Status::authorizedWhenInUse);
    }

    void backToTheSystemForgetsThePlace()
    {
        start(Status::authorizedWhenInUse);
        choice_->choosePlace({"Nantes", nantes.latitude, nantes.longitude});
        QTRY_COMPARE(manager_->location(), std::optional(nantes));
        // Only the difference matters, since the manager may already have asked the system before
        // the place was chosen.
        const int asked = system_->locationRequests;

        QSignalSpy placeChanges(choice_, &PositionChoice::placeChanged);
        choice_->useSystem();
        QCOMPARE(placeChanges.count(), 1);
        QVERIFY(!choice_->place());
        QCOMPARE(manager_->location(), std::nullopt);     // Nantes is no longer where we are
        QCOMPARE(system_->locationRequests, asked + 1);  // the system is asked at once
        system_->deliver({rennes});
        QCOMPARE(manager_->location(), std::optional(rennes));

        // A relaunch shows that the place is gone from the settings too, not just from the running
        // object.
        start(Status::denied);
        QVERIFY(!choice_->place());
    }
};

}  // namespace daruvel::test

QTEST_GUILESS_MAIN(daruvel::test::PositionChoiceTest)
#include "position_choice_test.moc"
