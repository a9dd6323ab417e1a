#include "ui/list/station_rows.hpp"

namespace daruvel {

QVariant StationRows::data(const QModelIndex& index, int role) const
{
    const StationRow* found = rowAt(index);
    if (!found) return {};
    const StationRow& row = *found;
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

}  // namespace daruvel
