/*
 * Feeds the station list screen from the store's ranking. A change of the ranking or of the search
 * text leads to refreshRows, which narrows the ranked stations by the query, gives the rows new
 * ids and a row maker, and emits contentChanged. The header, statistics and loading state are not
 * kept here but read from the store when asked. Sorting, reloading and choosing a place are passed
 * on to the store.
 */
#include "ui/list/station_list_screen_model.hpp"

#include "model/french_format.hpp"
#include "ui/list/narrow_by_query.hpp"
#include "ui/shared/stored_prices_text.hpp"
#include "ui/shared/to_qstring.hpp"

#include <algorithm>
#include <cmath>

namespace daruvel {

namespace {

QString wholeNumber(double value)
{
    return QString::number(static_cast<long long>(std::trunc(value)));
}

// A rank is shown only where the order is one of cost.
bool showsRanks(SortMode sort)
{
    return sort == SortMode::price || sort == SortMode::fullTank;
}

}  // namespace

StationListScreenModel::StationListScreenModel(StationStore& store, QObject* parent)
    : QObject(parent), store_(store), rows_(this)
{
    // The rows follow the ranking; the rest reads the store on each change.
    connect(&store_.visible(), &VisibleStationsView::changed, this,
            &StationListScreenModel::refreshRows);
    // The list deduces a single type, so each signal added here must have the same signature as
    // the others.
    for (auto changed : {&StationStore::isLoadingChanged, &StationStore::errorMessageChanged,
                         &StationStore::searchedPlaceNameChanged, &StationStore::storedAtChanged})
        connect(&store_, changed, this, &StationListScreenModel::contentChanged);
    // The connections report later changes only, so the rows for what the store already holds are
    // made here.
    refreshRows();
}

void StationListScreenModel::setQuery(const QString& query)
{
    query_ = query;
    emit queryChanged();
    refreshRows();
}

QStringList StationListScreenModel::sortLabels() const
{
    QStringList labels;
    for (SortMode mode : allSortModes) labels.append(toQString(std::string(label(mode))));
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
    // The sort is the store's, not a copy of this model: no rows are refreshed here, they follow
    // when the ranking reports its change.
    store_.setFilters(filters);
}

const std::optional<PriceStats>& StationListScreenModel::stats() const
{
    return store_.visible().ranked().stats;
}

QString StationListScreenModel::minText() const
{
    return stats() ? toQString(formatPrice(stats()->min)) : QString();
}

QString StationListScreenModel::averageText() const
{
    return stats() ? toQString(formatPrice(stats()->average)) : QString();
}

QString StationListScreenModel::maxText() const
{
    return stats() ? toQString(formatPrice(stats()->max)) : QString();
}

QString StationListScreenModel::spreadText() const
{
    if (!stats()) return {};
    const double tank = store_.tankLiters();
    // With prices from 1.70 to 1.90 and a tank of 50 L, the spread is 0.20 × 50, or 10 euros.
    return QStringLiteral("Écart min/max sur un plein de %1 L : **%2**")
        .arg(wholeNumber(tank), toQString(formatEuros((stats()->max - stats()->min) * tank)));
}

QString StationListScreenModel::headerText() const
{
    // Nothing to count before the first search, which waits for the device's position.
    if (!store_.hasSearched() && rows_.rowCount() == 0)
        return QStringLiteral("Recherche de votre position…");
    // The count is that of the rows, so it shrinks as the search field narrows the list. The
    // stored prices text below looks at the whole ranking instead.
    QString header =
        QStringLiteral("%1 stations · %2 · %3 km")
            .arg(QString::number(rows_.rowCount()), store_.searchedPlaceName().value_or(QString()),
                 wholeNumber(store_.filters().radiusKm));
    if (const QString stored = storedPricesText(store_.storedAt(), store_.visible().ranked().stations,
                                                store_.filters().fuel);
        !stored.isEmpty())
        header += QStringLiteral(" · ") + stored;
    return header;
}

bool StationListScreenModel::showsLoadingRow() const
{
    // The test is on the ranking and not on the rows, so a query that matches nothing does not
    // look like a first load.
    return store_.isLoading() && store_.visible().ranked().stations.empty();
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

void StationListScreenModel::refreshRows()
{
    const RankedStations& ranked = store_.visible().ranked();
    auto listed = narrowByQuery(ranked.stations, query_.toStdString());
    // The ids are read out before listed is moved into the row maker below. Both keep the same
    // order, so index i means the same station in each.
    std::vector<std::int64_t> ids(listed.size());
    std::ranges::transform(listed, ids.begin(), [](const Station* station) { return station->id; });
    // The rows borrow the store's stations as the ranking does; the next change of the ranking
    // brings new rows.
    rows_.setRows(std::move(ids), [input = ranked.input, stats = ranked.stats,
                                   listed = std::move(listed)](std::size_t i) {
        const Station& station = *listed[i];
        const SortMode sort = input.filters.sort;
        // The rank is the place among the narrowed stations: if a query keeps only the third and
        // fifth of the ranking, they show 1 and 2. All rows share the ranking's own time,
        // input.now, and the real cost is worked out only when sorting by full tank.
        return StationRow::make(
            station, input.filters.fuel, stats, distanceKm(input, station),
            showsRanks(sort) ? std::optional<int>(static_cast<int>(i) + 1) : std::nullopt,
            input.now, sort == SortMode::fullTank ? realCost(input, station) : std::nullopt);
    });
    // Emitted after setRows, because headerText reads the row count.
    emit contentChanged();
}

}  // namespace daruvel
