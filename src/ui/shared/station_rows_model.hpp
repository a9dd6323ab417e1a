#pragma once

#include "ui/shared/in_place_list_model.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace daruvel {

// Rows for a QML list, each row of one station (its `stationId`), kept as values. New rows
// take the places of the old ones whatever their stations, and only the roles that differ are
// reported changed: the map keeps its markers across a new search, and a change of selection
// animates instead of redrawing them.
template <class Row>
class StationRowsModel : public InPlaceListModel {
public:
    using InPlaceListModel::InPlaceListModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    const std::vector<Row>& rows() const { return rows_; }

protected:
    void setRows(std::vector<Row> rows)
    {
        std::vector<ChangedRows> changed;
        for (std::size_t i = 0; i < std::min(rows.size(), rows_.size()); ++i)
            if (QVector<int> roles = changedRoles(rows_[i], rows[i]); !roles.isEmpty())
                addChanged(changed, static_cast<int>(i), std::move(roles));
        replaceRows(static_cast<int>(rows.size()), changed, [&] { rows_ = std::move(rows); });
    }

    // The roles whose values differ between the two rows; none when they show the same.
    virtual QVector<int> changedRoles(const Row& before, const Row& after) const = 0;

    // The row at `index`; null unless the index is one of this model's rows.
    const Row* rowAt(const QModelIndex& index) const
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return nullptr;
        return &rows_[static_cast<std::size_t>(index.row())];
    }

private:
    std::vector<Row> rows_;
};

}  // namespace daruvel
