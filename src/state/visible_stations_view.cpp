/*
 * Keeps one ranking behind a const getter. invalidate(), which the minute timer also calls, only
 * drops it; the next ranked() reads the input again and rebuilds it.
 */
#include "state/visible_stations_view.hpp"

#include "ranking/visible_stations.hpp"

#include <utility>

namespace daruvel {

VisibleStationsView::VisibleStationsView(Input input, QObject* parent)
    : QObject(parent), input_(std::move(input))
{
    clock_.setInterval(clockRefresh);
    connect(&clock_, &QTimer::timeout, this, &VisibleStationsView::invalidate);
    clock_.start();
}

const RankedStations& VisibleStationsView::ranked() const
{
    if (!ranked_) {
        RankedStations ranked{.input = input_()};
        ranked.stations = visibleStations(ranked.input);
        ranked.stats = stats(ranked.stations, ranked.input.filters.fuel);
        ranked_ = std::move(ranked);
        ++rankingCount_;
    }
    return *ranked_;
}

void VisibleStationsView::invalidate()
{
    // Dropped before the signal, so a slot that reads ranked() at once gets the new ranking.
    // References returned earlier end here.
    ranked_.reset();
    emit changed();
}

}  // namespace daruvel
