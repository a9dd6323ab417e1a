/*
 * Builds one status line from the store each time it is asked for, and signals a possible change
 * whenever one of its sources does. Loading takes precedence over an error, and an error over the
 * count.
 */
#include "ui/shared/store_summary.hpp"

namespace daruvel {

StoreSummary::StoreSummary(StationStore& store, QObject* parent) : QObject(parent), store_(store)
{
    connect(&store_.visible(), &VisibleStationsView::changed, this, &StoreSummary::textChanged);
    // The loop compiles only while these signals share one member pointer type.
    for (auto changed : {&StationStore::isLoadingChanged, &StationStore::errorMessageChanged,
                         &StationStore::searchedPlaceNameChanged})
        connect(&store_, changed, this, &StoreSummary::textChanged);
}

QString StoreSummary::text() const
{
    if (store_.isLoading()) return QStringLiteral("Chargement des stations…");
    if (const auto& error = store_.errorMessage()) return *error;
    const auto count = static_cast<int>(store_.visible().ranked().stations.size());
    // French keeps the singular for zero: 0 station, 1 station, 2 stations.
    const QString stations = count > 1 ? QStringLiteral("%1 stations").arg(count)
                                       : QStringLiteral("%1 station").arg(count);
    if (const auto& place = store_.searchedPlaceName())
        return QStringLiteral("%1 — %2").arg(stations, *place);
    return stations;
}

}  // namespace daruvel
