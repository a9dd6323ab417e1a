#pragma once

#include "ui/list/station_row.hpp"
#include "ui/shared/in_place_list_model.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace daruvel {

// Station rows for a QML list, one role per field of StationRow and one for its accessible
// name. A row is made the first time something reads it: of hundreds of stations a list shows
// a dozen at a time. New rows take the places of the old ones, so the list keeps its
// delegates; when other stations come, the list is told to show the first of them, as a reset
// would.
class StationRows : public InPlaceListModel {
    Q_OBJECT

public:
    enum Role {
        stationIdRole = Qt::UserRole + 1,
        hasRankRole,
        rankRole,
        rankColorRole,
        titleRole,
        addressRole,
        cityLineRole,
        distanceTextRole,
        is24hRole,
        isHighwayRole,
        ageTextRole,
        hasPriceRole,
        priceTextRole,
        priceColorRole,
        deltaTextRole,
        deltaColorRole,
        shortageRole,
        realCostTextRole,
        accessibleNameRole,
    };

    // Makes the row at an index.
    using MakeRow = std::function<StationRow(std::size_t)>;

    using InPlaceListModel::InPlaceListModel;

    // The rows of these stations, in this order, each made by `make` when first read.
    void setRows(std::vector<std::int64_t> stationIds, MakeRow make);
    // Rows made already.
    void setRows(std::vector<StationRow> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    std::int64_t stationId(int row) const { return stationIds_[static_cast<std::size_t>(row)]; }
    // Made on the first read, kept until the next rows.
    const StationRow& row(int row) const;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    // Other stations, or the same in another order, took the rows' places.
    void stationsReplaced();

private:
    std::vector<std::int64_t> stationIds_;
    MakeRow make_;
    mutable std::vector<std::optional<StationRow>> made_;
};

}  // namespace daruvel
