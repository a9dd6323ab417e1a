/*
 * Keeps the fetched favourite stations and the rows drawn from them. loadFavorites() starts a
 * fetch through fetches_, finishFetch() stores its result, and refreshRows() rebuilds the rows
 * from stations_, the current ids and the store's ranking input. A change of filter or location
 * thus needs no new request, whereas a change of favourites while the screen is shown also
 * fetches.
 */
#include "ui/favorites/favorites_screen_model.hpp"

#include "ranking/favorite_rows.hpp"

#include <algorithm>
#include <utility>

namespace daruvel {

FavoritesScreenModel::Fetch FavoritesScreenModel::fetchFrom(const FuelAPI& api)
{
    // The client is captured by reference, while the ids belong to the call.
    return [&api](std::vector<std::int64_t> ids, std::stop_token stop) {
        return api.fetchStations(ids, std::move(stop));
    };
}

FavoritesScreenModel::FavoritesScreenModel(StationStore& store, FavoritesStore& favorites,
                                           Fetch fetch, QObject* parent)
    : QObject(parent), store_(store), favorites_(favorites), fetch_(std::move(fetch)), rows_(this)
{
    connect(&favorites_, &FavoritesStore::idsChanged, this, [this] {
        // The rows are rebuilt from the stations at hand first, so a removed favourite goes at
        // once, without waiting for the fetch.
        refreshRows();
        if (active_) loadFavorites();
    });
    for (auto changed : {&StationStore::filtersChanged, &StationStore::referenceLocationChanged,
                         &StationStore::searchCenterChanged})
        connect(&store_, changed, this, &FavoritesScreenModel::refreshRows);
}

void FavoritesScreenModel::setActive(bool active)
{
    // Both transitions are worked out before active_ is overwritten, so setting true twice fetches
    // once.
    const bool shown = active && !active_;
    const bool hidden = !active && active_;
    active_ = active;
    emit activeChanged();
    if (shown) loadFavorites();
    if (hidden && loading_) {
        // The screen's fetch ends with it, silently.
        fetches_.stop();
        setLoading(false);
    }
}

void FavoritesScreenModel::loadFavorites()
{
    // A copy of the ids, because the worker thread must not read the store.
    const std::vector<std::int64_t> ids(favorites_.ids().begin(), favorites_.ids().end());
    if (ids.empty()) {
        fetches_.stop();
        stations_.clear();
        // The stopped fetch was the only one running: nothing loads any more.
        if (loading_) setLoading(false);
        refreshRows();
        return;
    }
    setLoading(true);
    fetches_.start(
        [call = fetch_, ids](std::stop_token stop) { return call(ids, std::move(stop)); },
        [this](FuelAPI::Result result) { finishFetch(std::move(result)); });
}

void FavoritesScreenModel::remove(int row)
{
    if (row < 0 || row >= rows_.rowCount()) return;
    const std::int64_t id = rows_.stationId(row);
    // toggle() would add an id that is no longer a favourite, hence the test. The row then goes
    // through idsChanged.
    if (favorites_.contains(id)) favorites_.toggle(id);
}

QVariant FavoritesScreenModel::station(int row) const
{
    if (row < 0 || row >= rows_.rowCount()) return {};
    const std::int64_t id = rows_.stationId(row);
    const auto found = std::ranges::find(stations_, id, &Station::id);
    return found == stations_.end() ? QVariant() : QVariant::fromValue(*found);
}

void FavoritesScreenModel::finishFetch(FuelAPI::Result result)
{
    if (result) {
        stations_ = std::move(result).value();
        error_.reset();
        emit errorChanged();
        // A failed fetch skips this and keeps the previous stations and rows.
        refreshRows();
    } else if (!result.error().isCancellation()) {
        // A cancelled fetch is not shown as an error and leaves the last one in place.
        error_ = QString::fromStdString(result.error().message());
        emit errorChanged();
    }
    setLoading(false);
}

void FavoritesScreenModel::setLoading(bool loading)
{
    loading_ = loading;
    emit loadingChanged();
    // showsIndicator depends on loading_ but is notified through rowsChanged, so both signals are
    // needed.
    emit rowsChanged();
}

void FavoritesScreenModel::refreshRows()
{
    const RankingInput input = store_.rankingInput();
    const auto favorites = favoriteRows(stations_, favorites_.ids(), input.filters.fuel);
    // The statistics cover the listed favourites alone, so each price is compared with the other
    // favourites and not with the stations around.
    const auto stats = daruvel::stats(favorites, input.filters.fuel);
    std::vector<StationRow> rows;
    rows.reserve(favorites.size());
    for (const Station* station : favorites)
        rows.push_back(StationRow::make(*station, input.filters.fuel, stats,
                                        distanceKm(input, *station), std::nullopt, input.now));
    rows_.setRows(std::move(rows));
    emit rowsChanged();
}

}  // namespace daruvel
