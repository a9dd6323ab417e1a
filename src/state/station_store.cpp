#include "state/station_store.hpp"

#include "names/area_names.hpp"

#include <chrono>
#include <utility>

namespace daruvel {

namespace {

// Superseded loads may still be winding down their requests when the next one starts.
constexpr int loadWorkers = 4;

// Whether a ranking made for `made` is the one `current` would make: the same fields, and a
// clock read no further apart than the view keeps a ranking for.
bool ranksAlike(const RankingInput& made, const RankingInput& current)
{
    return made.filters == current.filters && made.searchCenter == current.searchCenter &&
           made.referenceLocation == current.referenceLocation &&
           made.tankLiters == current.tankLiters && made.consumption == current.consumption &&
           std::chrono::abs(current.now - made.now) < VisibleStationsView::clockRefresh;
}

}  // namespace

// The returned function refers to api without owning it, so api must outlive every load that uses
// it.
StationStore::Fetch StationStore::fetchFrom(const FuelAPI& api)
{
    return [&api](const StationQuery& query, std::stop_token stop) {
        return api.fetchStations(query, std::move(stop));
    };
}

Timestamp StationStore::systemNow()
{
    return std::chrono::system_clock::now();
}

StationStore::StationStore(SettingsFile& settings, Fetch fetch, Now now, QObject* parent)
    : QObject(parent),
      fetch_(std::move(fetch)),
      now_(std::move(now)),
      vehicle_(settings, filters_.fuel),
      loads_(this, loadWorkers)
{
    disposal_.setMaxThreadCount(1);
    // Through the ordinary assignment, so the saved fuel is written back like any change.
    if (const auto savedFuel = vehicle_.savedFuel()) {
        StationFilters restored = filters_;
        restored.fuel = *savedFuel;
        setFilters(restored);
    }
    connect(&vehicle_, &VehicleSettings::fuelSavedElsewhere, this, [this] {
        filters_.fuel = vehicle_.fuel();
        visible_.invalidate();
        emit filtersChanged();
    });
    connect(&vehicle_, &VehicleSettings::tankLitersSavedElsewhere, this, [this] {
        visible_.invalidate();
        emit tankLitersChanged();
    });
    connect(&vehicle_, &VehicleSettings::consumptionSavedElsewhere, this, [this] {
        visible_.invalidate();
        emit consumptionChanged();
    });
    connect(&stored_, &StoredPricesFallback::storedAtChanged, this, &StationStore::storedAtChanged);
}

void StationStore::setReferenceLocation(std::optional<Coordinate> location)
{
    referenceLocation_ = location;
    visible_.invalidate();
    emit referenceLocationChanged();
}

void StationStore::setFilters(const StationFilters& filters)
{
    filters_ = filters;
    vehicle_.useFuel(filters_.fuel);
    visible_.invalidate();
    emit filtersChanged();
}

void StationStore::setTankLiters(double liters)
{
    vehicle_.setTankLiters(liters);
    visible_.invalidate();
    emit tankLitersChanged();
}

void StationStore::setConsumption(double litersPer100Km)
{
    vehicle_.setConsumption(litersPer100Km);
    visible_.invalidate();
    emit consumptionChanged();
}

void StationStore::reload()
{
    // Ranking 2000 stations took the main thread about a millisecond: the worker ranks them
    // for the fields as they are now, and the ranking stands if they are still so at the end.
    loads_.start(
        [fetch = fetch_, query = StationQuery{searchCenter_, filters_.radiusKm},
         names = namesOf(*stations_),
         input = rankingInput()](
            std::stop_token stop) mutable -> Expected<RankedLoad, FeedError> {
            FuelAPI::Result result = fetch(query, std::move(stop));
            if (!result) return std::move(result).error();
            std::vector<Station> stations = std::move(result).value();
            applyNames(stations, names);
            input.stations = stations;
            RankedStations ranked = rankStations(input);
            return RankedLoad{std::move(stations), std::move(names), std::move(ranked)};
        },
        [this](Expected<RankedLoad, FeedError> result) { finishLoad(std::move(result)); });
    setLoading(true);
    setErrorMessage(std::nullopt);
}

void StationStore::search(Coordinate center, std::optional<QString> placeName,
                          std::optional<double> radiusKm)
{
    // Without a radius the current filter stays. Centre and radius must both be set before reload,
    // which copies them into its query.
    if (radiusKm) {
        StationFilters moved = filters_;
        moved.radiusKm = *radiusKm;
        setFilters(moved);
    }
    searchCenter_ = center;
    visible_.invalidate();
    emit searchCenterChanged();
    searchedPlaceName_ = std::move(placeName);
    emit searchedPlaceNameChanged();
    reload();
}

void StationStore::nameWith(StationNamer& namer)
{
    namer_ = &namer;
    connect(&namer, &StationNamer::namesKnown, this, &StationStore::showNames);
}

void StationStore::askNames()
{
    if (namer_ && !stations_->empty())
        namer_->nameArea(nameAreaOf(searchCenter_, filters_.radiusKm), *stations_);
}

void StationStore::showNames(const std::vector<StationName>& names)
{
    std::vector<Station> named = *stations_;
    applyNames(named, names);
    if (named != *stations_) replaceStations(std::move(named));
}

void StationStore::keepIn(StationArchive& archive)
{
    stored_.keepIn(archive);
}

void StationStore::showLastStored()
{
    stored_.showLastSearch([this](const StoredSearch& search) { return takeStoredSearch(search); });
}

bool StationStore::takeStoredSearch(const StoredSearch& search)
{
    if (lastLoaded_) return false;
    // Before the first search, the stored one stands for it.
    if (loads_.current() == 0) {
        searchCenter_ = search.center;
        emit searchCenterChanged();
        if (const auto& name = search.placeName) {
            searchedPlaceName_ = QString::fromStdString(*name);
            emit searchedPlaceNameChanged();
        }
    }
    return true;
}

void StationStore::finishLoad(Expected<RankedLoad, FeedError> result)
{
    if (result) {
        RankedLoad load = std::move(result).value();
        // The names already shown stay while the namer looks for the others: the worker gave
        // the load those of its start. Names found since only add to them, so they go on top,
        // and the ranking may then differ.
        const std::vector<StationName> shownNames = namesOf(*stations_);
        const bool namedAlike = shownNames == load.names;
        if (!namedAlike) applyNames(load.stations, shownNames);
        replaceStations(std::move(load.stations),
                        namedAlike && ranksAlike(load.ranked.input, rankingInput())
                            ? std::optional(std::move(load.ranked))
                            : std::nullopt);
        askNames();
        lastLoaded_ = now_();
        emit lastLoadedChanged();
        const std::optional<std::string> placeName =
            searchedPlaceName_ ? std::optional(searchedPlaceName_->toStdString()) : std::nullopt;
        stored_.loadApplied(
            stations_, StoredSearch{searchCenter_, filters_.radiusKm, placeName, *lastLoaded_});
    } else if (!result.error().isCancellation()) {
        setErrorMessage(QString::fromStdString(result.error().message()));
        stored_.loadFailed(searchCenter_, filters_.radiusKm,
                           [this, load = loads_.current()] { return load == loads_.current(); });
    }
    setLoading(false);
}

void StationStore::showStored(std::vector<Station> stations)
{
    replaceStations(std::move(stations));
    askNames();
}

void StationStore::replaceStations(std::vector<Station> stations,
                                   std::optional<RankedStations> ranked)
{
    auto previous =
        std::exchange(stations_, std::make_shared<const std::vector<Station>>(std::move(stations)));
    // Moved, the stations keep their places, which the ranking points to.
    if (ranked && ranked->input.stations.data() == stations_->data())
        visible_.adopt(std::move(*ranked));
    else
        visible_.invalidate();
    emit stationsChanged();
    // The ranking and the rows that borrowed the old stations were replaced above. Freeing a
    // load's thousands of small allocations took the main thread about a millisecond: a
    // worker does it.
    disposal_.start([previous = std::move(previous)] {});
}

void StationStore::setLoading(bool loading)
{
    // Emits even when the value stays the same, as when a reload replaces one still running.
    isLoading_ = loading;
    emit isLoadingChanged();
}

void StationStore::setErrorMessage(std::optional<QString> message)
{
    errorMessage_ = std::move(message);
    emit errorMessageChanged();
}

RankingInput StationStore::rankingInput() const
{
    return {*stations_,
            filters_,
            searchCenter_,
            referenceLocation_,
            vehicle_.tankLiters(),
            vehicle_.consumption(),
            now_()};
}

Coordinate StationStore::distanceOrigin() const
{
    // The daruvel:: prefix reaches the free function; the bare name would find this member and not
    // compile. The same holds for the two methods below.
    return daruvel::distanceOrigin(rankingInput());
}

double StationStore::distanceKm(const Station& station) const
{
    return daruvel::distanceKm(rankingInput(), station);
}

std::optional<double> StationStore::realCost(const Station& station) const
{
    return daruvel::realCost(rankingInput(), station);
}

}  // namespace daruvel
