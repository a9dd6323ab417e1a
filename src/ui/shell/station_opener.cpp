/*
 * Opens a station's detail on the map, at once when the store holds the station, else after a
 * fetch by its id. The fetch's result comes back to finish, which either opens the station or
 * emits failed with a message.
 */
#include "ui/shell/station_opener.hpp"

#include <algorithm>

namespace daruvel {

StationOpener::StationOpener(const StationStore& store, ScreenModels& screens,
                             FavoritesScreenModel::Fetch fetch, QObject* parent)
    : QObject(parent), store_(store), screens_(screens), fetch_(std::move(fetch))
{
}

void StationOpener::open(std::int64_t stationId, bool large)
{
    if (std::ranges::find(store_.stations(), stationId, &Station::id) != store_.stations().end()) {
        screens_.map()->select(stationId, large);
        return;
    }
    // The work holds its own copies of the fetch function and the id, so it reads no member while
    // it runs.
    fetches_.start(
        [fetch = fetch_, stationId](std::stop_token stop) { return fetch({stationId}, stop); },
        [this, stationId, large](FuelAPI::Result result) { finish(stationId, large, result); });
}

void StationOpener::finish(std::int64_t stationId, bool large, const FuelAPI::Result& result)
{
    if (!result) {
        // A cancelled fetch ends silently.
        if (!result.error().isCancellation())
            emit failed(QString::fromStdString(result.error().message()));
        return;
    }
    const auto& stations = result.value();
    const auto found = std::ranges::find(stations, stationId, &Station::id);
    if (found == stations.end()) {
        emit failed(
            QStringLiteral("La station %1 est introuvable dans le flux des prix.").arg(stationId));
        return;
    }
    // Kept before the map opens it, so that stationDetail can find it by id.
    screens_.keepApart(*found);
    screens_.map()->open(*found, large);
}

}  // namespace daruvel
