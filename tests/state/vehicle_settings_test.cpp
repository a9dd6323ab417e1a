/*
 * Checks that a VehicleSettings object takes over the values another store on the same folder
 * saves, and signals only those that differ from its own. One test plays both processes: `vehicle`
 * follows the folder through a SettingsFile, `cli` writes through a second DefaultsStore, and
 * three spies count the signals.
 */
#include "state/vehicle_settings.hpp"

#include "settings/defaults_store.hpp"
#include "settings/user_settings.hpp"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <optional>

namespace daruvel {

class VehicleSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Another process's save signals only the values it changed, and is not saved back.
    void followsOnlyWhatAnotherProcessChanged()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::filesystem::path folder = dir.path().toStdString();
        DefaultsStore defaults(folder);
        SettingsFile file(defaults);
        VehicleSettings vehicle(file, FuelType::gazole);
        QSignalSpy fuel(&vehicle, &VehicleSettings::fuelSavedElsewhere);
        QSignalSpy tank(&vehicle, &VehicleSettings::tankLitersSavedElsewhere);
        QSignalSpy consumption(&vehicle, &VehicleSettings::consumptionSavedElsewhere);

        DefaultsStore cliStore(folder);
        UserSettings cli(cliStore);
        QVERIFY(!cli.setConsumption(5.5));
        QVERIFY(!cli.setDefaultFuel(FuelType::gazole));  // the fuel already in use
        // The change arrives while events are processed, so the test waits for it; the zero counts
        // below mean something only once this signal has come.
        QTRY_COMPARE(consumption.count(), 1);
        QCOMPARE(vehicle.consumption(), 5.5);
        QCOMPARE(fuel.count(), 0);
        QCOMPARE(tank.count(), 0);

        QVERIFY(!cli.setDefaultFuel(FuelType::e10));
        QTRY_COMPARE(fuel.count(), 1);
        QCOMPARE(vehicle.fuel(), FuelType::e10);
        QCOMPARE(tank.count(), 0);
        // The spies are not cleared between saves: still 1 means the fuel's save did not signal
        // consumption again.
        QCOMPARE(consumption.count(), 1);
    }
};

}  // namespace daruvel

QTEST_GUILESS_MAIN(daruvel::VehicleSettingsTest)
#include "vehicle_settings_test.moc"
