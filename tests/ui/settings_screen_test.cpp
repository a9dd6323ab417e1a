/*
 * Drives the settings model in both directions: a test changes the store and reads the model's
 * French text, or calls the model and reads the store and the saved defaults. QtTest runs init()
 * before each test slot, so a test starts with a new fixture and no opened links. The models are
 * locals of their test, so they are gone before the next init() replaces the store they were
 * given.
 */
#include "ui/settings/settings_screen_model.hpp"
#include "ui_fixture.hpp"

#include <QtTest>

namespace daruvel {

using testing::RecordingOpener;
using testing::UiFixture;

class SettingsScreenTest : public QObject {
    Q_OBJECT

private:
    std::optional<UiFixture> fixture_;
    RecordingOpener opener_;

    std::unique_ptr<SettingsScreenModel> model(const QString& version = QStringLiteral("1.2.0"))
    {
        return std::make_unique<SettingsScreenModel>(
            fixture_->store(), opener_, QStringLiteral("www.prix-carburants.gouv.fr"), version);
    }

private slots:
    void init()
    {
        fixture_.emplace();
        // The opener is not rebuilt with the fixture, so links from an earlier test would stay in
        // its list.
        opener_.opened.clear();
    }

    void showsTheStoredVehicle()
    {
        const auto settings = model();
        QCOMPARE(settings->tankText(), QStringLiteral("50 L"));
        QCOMPARE(settings->consumptionText(), QStringLiteral("6,5 L/100 km"));
        fixture_->store().setConsumption(7);
        QCOMPARE(settings->consumptionText(), QStringLiteral("7,0 L/100 km"));
        // The fraction is cut, not rounded: 52.9 reads as 52.
        fixture_->store().setTankLiters(52.9);
        QCOMPARE(settings->tankText(), QStringLiteral("52 L"));
    }

    void tankStepsByFiveAndStopsAtItsEnds()
    {
        const auto settings = model();
        QSignalSpy changed(settings.get(), &SettingsScreenModel::tankChanged);
        fixture_->store().setTankLiters(145);
        QVERIFY(settings->canIncreaseTank());
        settings->increaseTank();
        QCOMPARE(fixture_->store().tankLiters(), 150.0);
        QVERIFY(!settings->canIncreaseTank());
        QVERIFY(settings->canDecreaseTank());

        // A full step of five would give 7, so the result is held at the lower end, 10.
        fixture_->store().setTankLiters(12);
        settings->decreaseTank();
        QCOMPARE(fixture_->store().tankLiters(), 10.0);
        QVERIFY(!settings->canDecreaseTank());
        // The spy counts the store's own changes too: 145 and 12 set directly, 150 and 10 reached
        // by stepping.
        QCOMPARE(changed.count(), 4);
        // A second UserSettings over the same defaults proves that the step was saved, not just
        // held in memory.
        QCOMPARE(UserSettings(fixture_->defaults()).tankLiters(), 10.0);
    }

    void consumptionStepsByHalfLitres()
    {
        const auto settings = model();
        settings->increaseConsumption();
        QCOMPARE(settings->consumptionText(), QStringLiteral("7,0 L/100 km"));
        // One half-litre step from 2.5 lands exactly on the lower end, 2.0.
        fixture_->store().setConsumption(2.5);
        settings->decreaseConsumption();
        QCOMPARE(fixture_->store().consumption(), 2.0);
        QVERIFY(!settings->canDecreaseConsumption());
        fixture_->store().setConsumption(20);
        QVERIFY(!settings->canIncreaseConsumption());
        QVERIFY(settings->canDecreaseConsumption());
    }

    void fuelPickerWritesTheChosenFuel()
    {
        const auto settings = model();
        QCOMPARE(settings->fuelLabels(),
                 (QStringList{"Gazole", "SP95", "SP95-E10", "SP98", "E85", "GPL"}));
        // The index counts from zero in the order of the labels above, so 3 is SP98.
        settings->setFuelIndex(3);
        QCOMPARE(fixture_->store().filters().fuel, FuelType::sp98);
        QCOMPARE(UserSettings(fixture_->defaults()).defaultFuel(), FuelType::sp98);
        QCOMPARE(settings->fuelIndex(), 3);
    }

    void versionFallsBackToADash()
    {
        QCOMPARE(model()->version(), QStringLiteral("1.2.0"));
        QCOMPARE(model(QString())->version(), QStringLiteral("—"));
    }

    void linksOpenTheSiteAndTheDataset()
    {
        const auto settings = model();
        // The site's name never splits at its hyphen; its address keeps the plain one.
        QCOMPARE(settings->officialSiteLabel(),
                 QStringLiteral("Données : www.prix\u2011carburants.gouv.fr"));
        settings->openOfficialSite();
        settings->openDataset();
        QCOMPARE(opener_.opened,
                 (QStringList{"https://www.prix-carburants.gouv.fr/",
                              "https://data.economie.gouv.fr/explore/dataset/"
                              "prix-des-carburants-en-france-flux-instantane-v2/"}));
    }
};

}  // namespace daruvel

QTEST_GUILESS_MAIN(daruvel::SettingsScreenTest)
#include "settings_screen_test.moc"
