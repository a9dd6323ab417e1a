#pragma once

#include <QAbstractListModel>
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace daruvel {

// Rows for a QML list, each row of one station (its `stationId`). New rows of the same
// stations in the same order update the rows in place, so the views keep their delegates (a
// list its scroll, the map its markers' animations); any other rows reset the model, unless
// the view takes them in place too (setRowsInPlace).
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

    // Row i takes the new row i whatever its station: changed rows are updated, rows past the
    // old count inserted, rows past the new count removed. For views whose delegates show
    // whatever row they are given, so a new search rebuilds none of them (the map's markers).
    void setRowsInPlace(std::vector<Row> rows)
    {
        const auto oldCount = static_cast<int>(rows_.size());
        const auto newCount = static_cast<int>(rows.size());
        const int kept = std::min(oldCount, newCount);
        if (newCount < oldCount) {
            beginRemoveRows({}, newCount, oldCount - 1);
            rows_.resize(rows.size());
            endRemoveRows();
        }
        // The kept rows that change, as one range.
        const auto same = [&](int i) {
            return rows[static_cast<std::size_t>(i)] == rows_[static_cast<std::size_t>(i)];
        };
        int first = 0;
        while (first < kept && same(first)) ++first;
        int last = kept - 1;
        while (last > first && same(last)) --last;
        if (newCount > oldCount) {
            beginInsertRows({}, oldCount, newCount - 1);
            rows_ = std::move(rows);
            endInsertRows();
        } else {
            rows_ = std::move(rows);
        }
        if (first < kept) emit dataChanged(index(first), index(last));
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
