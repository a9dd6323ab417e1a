/*
 * Holds a copy of each value in use beside the saved one: setters update the copy before saving,
 * and a change from elsewhere is found by comparing the two.
 */
#include "state/vehicle_settings.hpp"

namespace daruvel {

VehicleSettings::VehicleSettings(SettingsFile& file, FuelType fuelInUse, QObject* parent)
    : QObject(parent),
      file_(file),
      settings_(file.settings()),
      fuel_(fuelInUse),
      tankLiters_(settings_.tankLiters()),
      consumption_(settings_.consumption())
{
    connect(&file_, &SettingsFile::changedElsewhere, this, &VehicleSettings::followSaved);
}

void VehicleSettings::useFuel(FuelType fuel)
{
    if (fuel == fuel_) return;
    fuel_ = fuel;
    file_.saved(settings_.setDefaultFuel(fuel));
}

void VehicleSettings::setTankLiters(double liters)
{
    tankLiters_ = liters;
    file_.saved(settings_.setTankLiters(liters));
}

void VehicleSettings::setConsumption(double litersPer100Km)
{
    consumption_ = litersPer100Km;
    file_.saved(settings_.setConsumption(litersPer100Km));
}

void VehicleSettings::followSaved()
{
    // A file with no saved fuel leaves the one in use. Each copy is updated before its signal, so
    // a slot reads the new value: with 50 litres in use and 60 saved, tankLiters() already returns
    // 60 when the signal fires.
    if (const auto saved = settings_.defaultFuel(); saved && *saved != fuel_) {
        fuel_ = *saved;
        emit fuelSavedElsewhere();
    }
    if (const double liters = settings_.tankLiters(); liters != tankLiters_) {
        tankLiters_ = liters;
        emit tankLitersSavedElsewhere();
    }
    if (const double litersPer100Km = settings_.consumption(); litersPer100Km != consumption_) {
        consumption_ = litersPer100Km;
        emit consumptionSavedElsewhere();
    }
}

}  // namespace daruvel
