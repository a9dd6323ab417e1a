/*
 * Shows the store's fuel, tank and consumption as list positions and texts, and turns the screen's
 * actions into changes of the store. No copy of these values is kept: the getters read the store
 * at each call, and its signals, relayed by the constructor, tell the screen to read again. The
 * other methods build the two https addresses and pass them to the opener.
 */
#include "ui/settings/settings_screen_model.hpp"

#include "model/french_format.hpp"
#include "ui/shared/unbroken.hpp"

#include <algorithm>
#include <cmath>

namespace daruvel {

// The result is clamped at both ends: in a range of 10 to 100 by 5, 98 gives 100, and a stored 3
// gives 10 rather than 8.
double SettingsScreenModel::Range::increased(double value) const
{
    return std::clamp(value + step, lower, upper);
}

double SettingsScreenModel::Range::decreased(double value) const
{
    return std::clamp(value - step, lower, upper);
}

SettingsScreenModel::SettingsScreenModel(StationStore& store, UrlOpener& opener,
                                         QString officialSiteHost, QString version, QObject* parent)
    : QObject(parent),
      store_(store),
      opener_(opener),
      officialSiteHost_(std::move(officialSiteHost)),
      version_(version.isEmpty() ? QStringLiteral("—") : std::move(version))
{
    // The signal covers the filters as a whole, so fuelChanged may come with the fuel unchanged.
    connect(&store_, &StationStore::filtersChanged, this, &SettingsScreenModel::fuelChanged);
    connect(&store_, &StationStore::tankLitersChanged, this, &SettingsScreenModel::tankChanged);
    connect(&store_, &StationStore::consumptionChanged, this,
            &SettingsScreenModel::consumptionChanged);
}

QStringList SettingsScreenModel::fuelLabels() const
{
    QStringList labels;
    // The list follows allFuelTypes, the array setFuelIndex looks its index up in.
    for (FuelType fuel : allFuelTypes)
        labels.append(QString::fromStdString(std::string(label(fuel))));
    return labels;
}

int SettingsScreenModel::fuelIndex() const
{
    return static_cast<int>(indexOf(store_.filters().fuel));
}

void SettingsScreenModel::setFuelIndex(int index)
{
    // Ignores an index outside the list, such as the -1 of a combo box with nothing selected.
    if (index < 0 || index >= static_cast<int>(allFuelTypes.size())) return;
    // The whole set is copied and written back, so the other filters keep their values.
    StationFilters filters = store_.filters();
    filters.fuel = allFuelTypes[static_cast<std::size_t>(index)];
    store_.setFilters(filters);
}

namespace {

QString litersText(double liters)
{
    // Cuts the decimals rather than rounding: 49.9 shows as "49 L".
    return QStringLiteral("%1 L").arg(static_cast<long long>(std::trunc(liters)));
}

QString consumptionTextOf(double litersPer100km)
{
    return QStringLiteral("%1 L/100 km")
        .arg(QString::fromStdString(formatDecimal(litersPer100km, 1)));
}

}  // namespace

QString SettingsScreenModel::tankText() const
{
    return litersText(store_.tankLiters());
}

// Goes through the same formatting as tankText, so a width measured on it suits the values below
// the upper bound, which have no more digits.
QString SettingsScreenModel::widestTankText()
{
    return litersText(tankRange.upper);
}

QString SettingsScreenModel::consumptionText() const
{
    return consumptionTextOf(store_.consumption());
}

QString SettingsScreenModel::widestConsumptionText()
{
    return consumptionTextOf(consumptionRange.upper);
}

QString SettingsScreenModel::officialSiteLabel() const
{
    return QStringLiteral("Données : ") + unbroken(officialSiteHost_);
}

QString SettingsScreenModel::datasetLabel() const
{
    return QStringLiteral("API open data (Licence Ouverte)");
}

QUrl SettingsScreenModel::officialSiteUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(officialSiteHost_);
    url.setPath(QStringLiteral("/"));
    return url;
}

QUrl SettingsScreenModel::datasetUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    // The length is passed along, so the text needs no terminating null.
    url.setHost(QString::fromLatin1(datasetHost.data(), static_cast<int>(datasetHost.size())));
    url.setPath(QString::fromLatin1(datasetPath.data(), static_cast<int>(datasetPath.size())));
    return url;
}

void SettingsScreenModel::increaseTank()
{
    // Steps from the stored value, not from the text shown: a tank of 49.9 shown as 49 goes up
    // from 49.9.
    store_.setTankLiters(tankRange.increased(store_.tankLiters()));
}

void SettingsScreenModel::decreaseTank()
{
    store_.setTankLiters(tankRange.decreased(store_.tankLiters()));
}

void SettingsScreenModel::increaseConsumption()
{
    store_.setConsumption(consumptionRange.increased(store_.consumption()));
}

void SettingsScreenModel::decreaseConsumption()
{
    store_.setConsumption(consumptionRange.decreased(store_.consumption()));
}

void SettingsScreenModel::openOfficialSite()
{
    opener_.open(officialSiteUrl());
}

void SettingsScreenModel::openDataset()
{
    opener_.open(datasetUrl());
}

}  // namespace daruvel
