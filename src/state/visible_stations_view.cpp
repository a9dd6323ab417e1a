/*
 * Caches one ranking at a time: a change or the clock's timeout drops it, and it is made again on
 * the next read or supplied ready-made through adopt().
 */
#include "state/visible_stations_view.hpp"

#include "ranking/visible_stations.hpp"

#include <utility>

namespace daruvel {

RankedStations rankStations(const RankingInput& input)
{
    RankedStations ranked{.input = input, .stations = visibleStations(input)};
    ranked.stats = stats(ranked.stations, input.filters.fuel);
    return ranked;
}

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
        ranked_ = rankStations(input_());
        ++rankingCount_;
    }
    return *ranked_;
}

void VisibleStationsView::invalidate()
{
    // Dropped before the signal, so that a slot reading ranked() at once gets a new ranking, not
    // the old one.
    ranked_.reset();
    emit changed();
}

void VisibleStationsView::adopt(RankedStations ranked)
{
    ranked_ = std::move(ranked);
    ++rankingCount_;
    emit changed();
}

}  // namespace daruvel
