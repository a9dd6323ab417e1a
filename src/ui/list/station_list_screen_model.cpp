#include "ui/list/station_list_screen_model.hpp"

#include "model/french_format.hpp"
#include "ranking/visible_stations.hpp"
#include "ui/list/narrow_by_query.hpp"

#include <cmath>

namespace daruvel {

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QString wholeNumber(double value)
{
    return QString::number(static_cast<long long>(std::trunc(value)));
}

bool showsRanks(SortMode sort)
{
    return sort == SortMode::price || sort == SortMode::fullTank;
}

}  // namespace

StationListScreenModel::StationListScreenModel(StationStore& store, QObject* parent)
    : QObject(parent), store_(store), rows_(this)
{
    for (auto changed :
         {&StationStore::stationsChanged, &StationStore::isLoadingChanged,
          &StationStore::errorMessageChanged, &StationStore::searchedPlaceNameChanged,
          &StationStore::filtersChanged, &StationStore::tankLitersChanged,
          &StationStore::consumptionChanged, &StationStore::referenceLocationChanged,
          &StationStore::searchCenterChanged})
        connect(&store_, changed, this, &StationListScreenModel::refresh);
    refresh();
}

void StationListScreenModel::setQuery(const QString& query)
{
    query_ = query;
    emit queryChanged();
    refresh();
}

QStringList StationListScreenModel::sortLabels() const
{
    QStringList labels;
    for (SortMode mode : allSortModes) labels.append(text(std::string(label(mode))));
    return labels;
}

int StationListScreenModel::sortIndex() const
{
    return static_cast<int>(indexOf(store_.filters().sort));
}

void StationListScreenModel::setSortIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(allSortModes.size())) return;
    StationFilters filters = store_.filters();
    filters.sort = allSortModes[static_cast<std::size_t>(index)];
    store_.setFilters(filters);
}

QString StationListScreenModel::minText() const
{
    return stats_ ? text(formatPrice(stats_->min)) : QString();
}

QString StationListScreenModel::averageText() const
{
    return stats_ ? text(formatPrice(stats_->average)) : QString();
}

QString StationListScreenModel::maxText() const
{
    return stats_ ? text(formatPrice(stats_->max)) : QString();
}

QString StationListScreenModel::spreadText() const
{
    if (!stats_) return {};
    const double tank = store_.tankLiters();
    return QStringLiteral("Écart min/max sur un plein de %1 L : **%2**")
        .arg(wholeNumber(tank), text(formatEuros((stats_->max - stats_->min) * tank)));
}

QString StationListScreenModel::filterSymbol() const
{
    return store_.filters().activeFilterCount() > 0
               ? QStringLiteral("line.3.horizontal.decrease.circle.fill")
               : QStringLiteral("line.3.horizontal.decrease.circle");
}

void StationListScreenModel::reload()
{
    store_.reload();
}

void StationListScreenModel::choosePlace(const QGeoCoordinate& coordinate, const QString& name)
{
    store_.search({coordinate.latitude(), coordinate.longitude()}, name, std::nullopt);
}

void StationListScreenModel::refresh()
{
    const RankingInput input = store_.rankingInput();
    const auto visible = visibleStations(input);
    stats_ = daruvel::stats(visible, input.filters.fuel);
    const auto listed = narrowByQuery(visible, query_.toStdString());

    std::vector<StationRow> rows;
    rows.reserve(listed.size());
    const bool ranked = showsRanks(input.filters.sort);
    const bool byRealCost = input.filters.sort == SortMode::fullTank;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const Station& station = *listed[i];
        rows.push_back(StationRow::make(
            station, input.filters.fuel, stats_, distanceKm(input, station),
            ranked ? std::optional<int>(static_cast<int>(i) + 1) : std::nullopt, input.now,
            byRealCost ? realCost(input, station) : std::nullopt));
    }
    rows_.setRows(std::move(rows));

    headerText_ =
        QStringLiteral("%1 stations · %2 · %3 km")
            .arg(QString::number(listed.size()), store_.searchedPlaceName().value_or(QString()),
                 wholeNumber(input.filters.radiusKm));
    showsLoadingRow_ = store_.isLoading() && visible.empty();
    emit contentChanged();
}

}  // namespace daruvel
