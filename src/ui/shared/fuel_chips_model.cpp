/*
 * Presents the fixed list of fuels as a Qt list model in which only the selection changes. The
 * selection is read from the store's filters on each request, never kept here: choosing a row
 * writes to the store, and the store's signal then makes the views read it again.
 */
#include "ui/shared/fuel_chips_model.hpp"

#include "model/fuel_type.hpp"
#include "ui/shared/to_qstring.hpp"

namespace daruvel {

FuelChipsModel::FuelChipsModel(StationStore& store, QObject* parent)
    : QAbstractListModel(parent), store_(store)
{
    // The rows themselves are fixed, so only the selected role is reported, and for the full list:
    // one row loses the selection as another gains it.
    connect(&store_, &StationStore::filtersChanged, this,
            [this] { emit dataChanged(index(0), index(rowCount() - 1), {selectedRole}); });
}

int FuelChipsModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(allFuelTypes.size());
}

QVariant FuelChipsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const FuelType fuel = allFuelTypes[static_cast<std::size_t>(index.row())];
    switch (role) {
        case labelRole:
            return toQString(label(fuel));
        case rawValueRole:
            return toQString(rawValue(fuel));
        case selectedRole:
            return store_.filters().fuel == fuel;
        default:
            return {};
    }
}

QHash<int, QByteArray> FuelChipsModel::roleNames() const
{
    return {{labelRole, "label"}, {rawValueRole, "rawValue"}, {selectedRole, "selected"}};
}

void FuelChipsModel::choose(int row)
{
    if (row < 0 || row >= rowCount()) return;
    StationFilters filters = store_.filters();
    filters.fuel = allFuelTypes[static_cast<std::size_t>(row)];
    store_.setFilters(filters);
}

}  // namespace daruvel
