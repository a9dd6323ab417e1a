#include "state/station_store.hpp"

#include "names/area_names.hpp"

#include <utility>

namespace daruvel {

namespace {

// Superseded loads may still be winding down their requests when the next one starts.
constexpr int loadWorkers = 4;

}  // namespace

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
    loads_.start(
        [fetch = fetch_, query = StationQuery{searchCenter_, filters_.radiusKm}](
            std::stop_token stop) { return fetch(query, std::move(stop)); },
        [this](FuelAPI::Result result) { finishLoad(std::move(result)); });
    setLoading(true);
    setErrorMessage(std::nullopt);
}

void StationStore::search(Coordinate center, std::optional<QString> placeName,
                          std::optional<double> radiusKm)
{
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

void StationStore::finishLoad(FuelAPI::Result result)
{
    if (result) {
        // The names already shown stay while the namer looks for the others.
        std::vector<Station> loaded = std::move(result).value();
        applyNames(loaded, namesOf(*stations_));
        replaceStations(std::move(loaded));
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

void StationStore::replaceStations(std::vector<Station> stations)
{
    auto previous =
        std::exchange(stations_, std::make_shared<const std::vector<Station>>(std::move(stations)));
    visible_.invalidate();
    emit stationsChanged();
    // The ranking and the rows that borrowed the old stations were replaced above. Freeing a
    // load's thousands of small allocations took the main thread about a millisecond: a
    // worker does it.
    disposal_.start([previous = std::move(previous)] {});
}

void StationStore::setLoading(bool loading)
{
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
