#pragma once

#include "model/fuel_type.hpp"
#include "settings/user_settings.hpp"
#include "state/settings_file.hpp"

#include <QObject>
#include <optional>

namespace daruvel {

// The fuel, the tank and the consumption in use, as the settings file keeps them: the tank and
// the consumption are read at the start and saved on every assignment, the fuel is saved when
// it changes, and all three follow what another process saves (signalling only what changed,
// saving nothing back). Main thread only.
class VehicleSettings : public QObject {
    Q_OBJECT

public:
    // `fuelInUse` is the fuel until one is used or read from elsewhere. The file outlives this.
    VehicleSettings(SettingsFile& file, FuelType fuelInUse, QObject* parent = nullptr);

    std::optional<FuelType> savedFuel() const { return settings_.defaultFuel(); }
    FuelType fuel() const { return fuel_; }
    // Saves the fuel when it differs from the one in use.
    void useFuel(FuelType fuel);

    double tankLiters() const { return tankLiters_; }
    void setTankLiters(double liters);
    double consumption() const { return consumption_; }
    void setConsumption(double litersPer100Km);

signals:
    // Another process saved a value other than the one in use, which it now is.
    void fuelSavedElsewhere();
    void tankLitersSavedElsewhere();
    void consumptionSavedElsewhere();

private:
    void followSaved();

    SettingsFile& file_;
    UserSettings settings_;
    FuelType fuel_;
    double tankLiters_;
    double consumption_;
};

}  // namespace daruvel
