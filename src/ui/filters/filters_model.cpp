/*
 * Presents a FiltersDraft to QML as indexes, labels, texts and rows, and turns the controls'
 * writes back into edits of it. Setters change the draft and emit the one shared changed signal,
 * on which the bindings read everything again. The store is read for its stations and price
 * statistics, and is written only when apply() hands it the whole draft.
 */
#include "ui/filters/filters_model.hpp"

#include "model/french_format.hpp"
#include "model/station_name.hpp"
#include "ranking/brand_choices.hpp"
#include "model/service_catalogue.hpp"
#include "ranking/visible_stations.hpp"
#include "ui/shared/to_qstring.hpp"
#include "ui/style/service_icon.hpp"

#include <array>
#include <cmath>
#include <utility>

namespace daruvel {

namespace {

// The freshness choices, in picker order.
const std::array<std::pair<const char*, std::optional<int>>, 5> ageChoices{{
    {"Peu importe", std::nullopt},
    {"< 24 h", 1},
    {"< 3 jours", 3},
    {"< 7 jours", 7},
    {"< 30 jours", 30},
}};

template <typename Range>
QStringList labels(const Range& values)
{
    QStringList list;
    for (const auto value : values) list.append(toQString(label(value)));
    return list;
}

// The sign is tested before the cast, since -1 as a std::size_t would be a huge number. Setters
// return early on a false result, leaving the draft as it was and emitting nothing.
template <typename Range>
bool inRange(const Range& values, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < std::size(values);
}

}  // namespace

FiltersModel::FiltersModel(StationStore& store, QObject* parent)
    : QObject(parent), store_(store), draft_(FiltersDraft::open(store.filters()))
{
}

// The path for setters that write plain fields. Those that need FiltersDraft's own rules, such as
// the fuel and the price switch, call draft_ directly and must emit changed themselves.
void FiltersModel::edit(const std::function<void(StationFilters&)>& change)
{
    change(draft_.draft);
    emit changed();
}

QStringList FiltersModel::fuelLabels() const
{
    return labels(allFuelTypes);
}

int FiltersModel::fuelIndex() const
{
    return static_cast<int>(indexOf(draft_.draft.fuel));
}

void FiltersModel::setFuelIndex(int index)
{
    if (!inRange(allFuelTypes, index)) return;
    const FuelType fuel = allFuelTypes[std::size_t(index)];
    // The statistics are computed for the fuel being chosen, over all the store's stations. Those
    // of the ranking, which setHasMaxPrice uses, belong to the filters the store holds now and not
    // to the draft.
    draft_.setFuel(fuel, stats(store_.stations(), fuel));
    emit changed();
}

void FiltersModel::setRadiusKm(double km)
{
    edit([km](StationFilters& filters) { filters.radiusKm = km; });
}

QString FiltersModel::radiusText() const
{
    // The fraction is dropped, not rounded: 12.9 reads as 12 km.
    return QStringLiteral("Rayon de recherche : **%1 km**")
        .arg(static_cast<long long>(std::trunc(draft_.draft.radiusKm)));
}

QStringList FiltersModel::sortLabels() const
{
    return labels(allSortModes);
}

int FiltersModel::sortIndex() const
{
    return static_cast<int>(indexOf(draft_.draft.sort));
}

void FiltersModel::setSortIndex(int index)
{
    if (!inRange(allSortModes, index)) return;
    edit([index](StationFilters& filters) { filters.sort = allSortModes[std::size_t(index)]; });
}

void FiltersModel::setHasMaxPrice(bool enabled)
{
    draft_.setMaxPriceEnabled(enabled, store_.visible().ranked().stats);
    emit changed();
}

void FiltersModel::setMaxPrice(double price)
{
    // The ceiling is on exactly when the optional holds a value, so storing one here would switch
    // it on. A slider that reports its position while the ceiling is off must not do that.
    if (!hasMaxPrice()) return;
    edit([price](StationFilters& filters) { filters.maxPrice = price; });
}

QString FiltersModel::maxPriceText() const
{
    if (!hasMaxPrice()) return {};
    return QStringLiteral("Jusqu'à **%1** / L").arg(toQString(formatPrice(*draft_.draft.maxPrice)));
}

QStringList FiltersModel::ageLabels() const
{
    QStringList list;
    for (const auto& [label, days] : ageChoices) list.append(QString::fromUtf8(label));
    return list;
}

int FiltersModel::ageIndex() const
{
    // Optionals compare equal when both are empty or both hold the same number. No limit thus
    // finds the first choice, 7 finds index 3, and 2 finds none.
    for (std::size_t i = 0; i < ageChoices.size(); ++i)
        if (ageChoices[i].second == draft_.draft.maxAgeDays) return static_cast<int>(i);
    return -1;  // a value no choice offers, e.g. from an older version
}

void FiltersModel::setAgeIndex(int index)
{
    if (!inRange(ageChoices, index)) return;
    edit([index](StationFilters& filters) {
        filters.maxAgeDays = ageChoices[std::size_t(index)].second;
    });
}

void FiltersModel::setHideShortages(bool hide)
{
    edit([hide](StationFilters& filters) { filters.hideShortages = hide; });
}

void FiltersModel::setOpenNow(bool open)
{
    edit([open](StationFilters& filters) { filters.openNow = open; });
}

void FiltersModel::setOnly24h(bool only)
{
    edit([only](StationFilters& filters) { filters.only24h = only; });
}

QStringList FiltersModel::roadLabels() const
{
    return labels(allRoadTypes);
}

int FiltersModel::roadIndex() const
{
    return static_cast<int>(indexOf(draft_.draft.roadType));
}

void FiltersModel::setRoadIndex(int index)
{
    if (!inRange(allRoadTypes, index)) return;
    edit([index](StationFilters& filters) { filters.roadType = allRoadTypes[std::size_t(index)]; });
}

QString FiltersModel::servicesHeader() const
{
    return QStringLiteral("Services requis (%1)").arg(draft_.draft.requiredServices.size());
}

QVariantList FiltersModel::services() const
{
    QVariantList rows;
    // The rows keep the catalogue's order because toggleService takes a row number and looks it up
    // in the same catalogue.
    for (const std::string_view name : serviceCatalogue) {
        rows.append(QVariant::fromValue(
            FilterChoice{.name = toQString(name),
                          .symbol = serviceIcon(toQString(name)),
                          .selected = draft_.draft.requiredServices.contains(std::string(name))}));
    }
    return rows;
}

void FiltersModel::toggleService(int row)
{
    if (!inRange(serviceCatalogue, row)) return;
    draft_.toggleService(std::string(serviceCatalogue[std::size_t(row)]));
    emit changed();
}

std::vector<std::string> FiltersModel::brandNames() const
{
    // The draft's chosen brands go in along with the stations, so a chosen brand can still be
    // shown and unticked when no loaded station carries it.
    return brandChoices(store_.stations(), draft_.draft.brands);
}

QString FiltersModel::brandsHeader() const
{
    return QStringLiteral("Enseigne (%1)").arg(draft_.draft.brands.size());
}

QVariantList FiltersModel::brands() const
{
    QVariantList rows;
    for (const std::string& brand : brandNames()) {
        rows.append(QVariant::fromValue(
            FilterChoice{.name = toQString(brand),
                         .symbol = {},
                         .selected = draft_.draft.brands.contains(brand)}));
    }
    return rows;
}

QString FiltersModel::brandsNote() const
{
    return QStringLiteral("Enseignes : ") + toQString(std::string(openStreetMapAttribution)) +
           QStringLiteral(". Aucune enseigne choisie : toutes les stations, nommées ou non.");
}

void FiltersModel::toggleBrand(int row)
{
    // The row counts into the list that brands() showed, so the names are built again in the same
    // way. The toggle changes the draft's brands, which are an input of that list: a row number is
    // good only until the next changed signal.
    const std::vector<std::string> names = brandNames();
    if (!inRange(names, row)) return;
    draft_.toggleBrand(names[std::size_t(row)]);
    emit changed();
}

QString FiltersModel::matchingText() const
{
    // A copy of the ranking's input with only the filters replaced, so the count uses the same
    // remaining inputs as the list, and the store's own ranking is not touched.
    RankingInput input = store_.visible().ranked().input;
    input.filters = draft_.draft;
    const std::size_t count = visibleStations(input).size();
    // A larger radius is known only once searched again: the stations at hand are a floor.
    const bool mayFindMore = draft_.draft.radiusKm > draft_.radiusAtOpen;
    if (count == 0) {
        return mayFindMore ? QStringLiteral("Aucune station connue avant la nouvelle recherche")
                           : QStringLiteral("Aucune station à afficher");
    }
    const QString stations = toQString(formatDecimal(static_cast<double>(count), 0)) +
                             (count == 1 ? QStringLiteral(" station à afficher")
                                         : QStringLiteral(" stations à afficher"));
    // With the radius taken from 10 to 20 km and 42 known stations matching, this reads "Au moins
    // 42 stations à afficher"; at 10 km or less the prefix goes.
    return mayFindMore ? QStringLiteral("Au moins ") + stations : stations;
}

void FiltersModel::reset()
{
    // The radius returns to its value at opening, so radiusChanged() is false afterwards and an
    // apply() that follows does not reload.
    draft_.reset();
    emit changed();
}

void FiltersModel::apply()
{
    // The filters go in first, so that the store already holds the new radius when the reload
    // starts. Closing is requested last, once the draft has been handed over.
    store_.setFilters(draft_.draft);
    if (draft_.radiusChanged()) store_.reload();
    emit closeRequested();
}

}  // namespace daruvel
