/*
 * Serves station rows to a QML list and makes each one only when it is read. setRows() stores the
 * ids with a maker and empties the cache; row() fills a slot on its first read, and data() picks
 * one field of that row by role. The ids, the maker and the cache are replaced together inside
 * replaceRows(), so that each id keeps one cache slot.
 */
#include "ui/list/station_rows.hpp"

#include <algorithm>
#include <memory>

namespace daruvel {

void StationRows::setRows(std::vector<std::int64_t> stationIds, MakeRow make)
{
    // Compared first, because the lambda below moves the new ids away.
    const bool sameStations = stationIds == stationIds_;
    const auto kept = static_cast<int>(std::min(stationIds.size(), stationIds_.size()));
    std::vector<ChangedRows> changed;
    // Rows present both before and after count as changed, whatever they hold: going from 5 rows
    // to 3 reports rows 0 to 2. With none in common the range would end at -1, so it is left out.
    if (kept > 0) changed.push_back({0, kept - 1, {}});
    replaceRows(static_cast<int>(stationIds.size()), changed, [&] {
        stationIds_ = std::move(stationIds);
        make_ = std::move(make);
        made_.assign(stationIds_.size(), std::nullopt);
    });
    // Sent after the swap, so that a listener already reads the new rows.
    if (!sameStations) emit stationsReplaced();
}

void StationRows::setRows(std::vector<StationRow> rows)
{
    std::vector<std::int64_t> ids(rows.size());
    std::ranges::transform(rows, ids.begin(), &StationRow::stationId);
    // The ids are copied out before the rows are moved. A std::function must be copyable, and the
    // shared pointer lets its copies share one vector rather than duplicate the rows.
    setRows(std::move(ids), [made = std::make_shared<const std::vector<StationRow>>(
                                 std::move(rows))](std::size_t i) { return (*made)[i]; });
}

int StationRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(stationIds_.size());
}

// The index is not checked here and must be below rowCount(). The reference holds until the next
// setRows(), which empties the cache.
const StationRow& StationRows::row(int row) const
{
    auto& made = made_[static_cast<std::size_t>(row)];
    if (!made) made = make_(static_cast<std::size_t>(row));
    return *made;
}

QVariant StationRows::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Answered before row() is called, so that asking for the id alone does not make the row.
    if (role == stationIdRole) return QVariant::fromValue<qint64>(stationId(index.row()));
    const StationRow& row = this->row(index.row());
    switch (role) {
        case hasRankRole:
            return row.rank.has_value();
        case rankRole:
            return row.rank.value_or(0);
        case rankColorRole:
            return row.rankColor;
        case titleRole:
            return row.title;
        case addressRole:
            return row.address;
        case cityLineRole:
            return row.cityLine;
        case distanceTextRole:
            return row.distanceText;
        case is24hRole:
            return row.is24h;
        case isHighwayRole:
            return row.isHighway;
        case ageTextRole:
            return row.ageText;
        case hasPriceRole:
            return row.hasPrice;
        case priceTextRole:
            return row.priceText;
        case priceColorRole:
            return row.priceColor;
        case deltaTextRole:
            return row.deltaText;
        case deltaColorRole:
            return row.deltaColor;
        case shortageRole:
            return row.shortage;
        case realCostTextRole:
            return row.realCostText;
        case accessibleNameRole:
            return row.accessibleName();
        default:
            return {};
    }
}

QHash<int, QByteArray> StationRows::roleNames() const
{
    return {
        {stationIdRole, "stationId"},
        {hasRankRole, "hasRank"},
        {rankRole, "rank"},
        {rankColorRole, "rankColor"},
        {titleRole, "title"},
        {addressRole, "address"},
        {cityLineRole, "cityLine"},
        {distanceTextRole, "distanceText"},
        {is24hRole, "is24h"},
        {isHighwayRole, "isHighway"},
        {ageTextRole, "ageText"},
        {hasPriceRole, "hasPrice"},
        {priceTextRole, "priceText"},
        {priceColorRole, "priceColor"},
        {deltaTextRole, "deltaText"},
        {deltaColorRole, "deltaColor"},
        {shortageRole, "shortage"},
        {realCostTextRole, "realCostText"},
        {accessibleNameRole, "accessibleName"},
    };
}

}  // namespace daruvel
