#pragma once

#include <QAbstractListModel>
#include <algorithm>
#include <utility>
#include <vector>

namespace daruvel {

// Rows for a QML list, each row of one station (its `stationId`). New rows of the same
// stations in the same order update the rows in place, so the views keep their delegates (a
// list its scroll, the map its markers' animations); any other rows reset the model.
template <class Row>
class StationRowsModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    const std::vector<Row>& rows() const { return rows_; }

protected:
    void setRows(std::vector<Row> rows)
    {
        if (!std::ranges::equal(rows, rows_, {}, &Row::stationId, &Row::stationId)) {
            beginResetModel();
            rows_ = std::move(rows);
            endResetModel();
            return;
        }
        if (rows == rows_) return;
        rows_ = std::move(rows);
        emit dataChanged(index(0), index(rowCount() - 1));
    }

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
