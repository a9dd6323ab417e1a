#include "ui/list/station_rows.hpp"

#include <algorithm>
#include <utility>

namespace daruvel {

int StationRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant StationRows::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const StationRow& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case stationIdRole:
            return QVariant::fromValue<qint64>(row.stationId);
        case hasRankRole:
            return row.rank.has_value();
        case rankRole:
            return row.rank.value_or(0);
        case rankColorRole:
            return row.rankColor;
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
    };
}

void StationRows::setRows(std::vector<StationRow> rows)
{
    const bool sameStations =
        std::ranges::equal(rows, rows_, {}, &StationRow::stationId, &StationRow::stationId);
    if (!sameStations) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        return;
    }
    if (rows == rows_) return;
    rows_ = std::move(rows);
    emit dataChanged(index(0), index(rowCount() - 1));
}

}  // namespace daruvel
