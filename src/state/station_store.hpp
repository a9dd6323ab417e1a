#pragma once

#include "feed/fuel_api.hpp"
#include "model/coordinate.hpp"
#include "model/expected.hpp"
#include "model/station.hpp"
#include "model/station_name.hpp"
#include "model/station_query.hpp"
#include "model/timestamp.hpp"
#include "ranking/price_stats.hpp"
#include "ranking/ranking_input.hpp"
#include "ranking/station_filters.hpp"
#include "state/meta_types.hpp"
#include "state/newest_call.hpp"
#include "state/settings_file.hpp"
#include "state/station_archive.hpp"
#include "state/station_namer.hpp"
#include "state/stored_prices_fallback.hpp"
#include "state/vehicle_settings.hpp"
#include "state/visible_stations_view.hpp"

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace daruvel {

// The app's central state: the stations of the last load, its progress and error, where the
// search is centred, the user's position, the filters and the vehicle settings, with the
// ranking derived from them, kept in one view that every screen reads. One instance for the
// life of the app, used on the main thread.
//
// Every property notifies on each assignment, equal values included. The chosen fuel and the
// two vehicle settings are saved through the settings file as they are assigned, and follow
// what another process saves there (VehicleSettings).
//
// A load runs the feed call on a worker thread and applies its result back on this object's
// thread. Starting a load stops the previous one, which then applies nothing at all: its
// stations, its error and the end of loading all belong to the newest load.
//
// Kept in a StationArchive, every load is stored, the last search's stations show at once
// until a load applies, and a failed load shows the stored stations of its area
// (StoredPricesFallback); storedAt then says they are not fresh.
class StationStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::vector<daruvel::Station> stations READ stations NOTIFY stationsChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The message of the last failed load, as a has/value pair: empty while absent.
    Q_PROPERTY(bool hasErrorMessage READ hasErrorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY errorMessageChanged)
    Q_PROPERTY(
        std::optional<daruvel::Timestamp> lastLoaded READ lastLoaded NOTIFY lastLoadedChanged)
    Q_PROPERTY(std::optional<daruvel::Timestamp> storedAt READ storedAt NOTIFY storedAtChanged)
    Q_PROPERTY(daruvel::Coordinate searchCenter READ searchCenter NOTIFY searchCenterChanged)
    // The name of the search centre ("Autour de moi", "Paris", …), as a has/value pair.
    Q_PROPERTY(bool hasSearchedPlaceName READ hasSearchedPlaceName NOTIFY searchedPlaceNameChanged)
    Q_PROPERTY(QString searchedPlaceName READ searchedPlaceNameText NOTIFY searchedPlaceNameChanged)
    Q_PROPERTY(std::optional<daruvel::Coordinate> referenceLocation READ referenceLocation WRITE
                   setReferenceLocation NOTIFY referenceLocationChanged)
    Q_PROPERTY(daruvel::StationFilters filters READ filters WRITE setFilters NOTIFY filtersChanged)
    Q_PROPERTY(double tankLiters READ tankLiters WRITE setTankLiters NOTIFY tankLitersChanged)
    Q_PROPERTY(double consumption READ consumption WRITE setConsumption NOTIFY consumptionChanged)

public:
    // The feed call of one load; blocking, run on a worker thread, stopped through the token.
    using Fetch = std::function<FuelAPI::Result(const StationQuery& query, std::stop_token stop)>;
    using Now = std::function<Timestamp()>;

    // The middle of metropolitan France, until the first search.
    static constexpr Coordinate initialSearchCenter{46.6, 2.4};

    // The searches of this client, which must outlive the store.
    static Fetch fetchFrom(const FuelAPI& api);
    static Timestamp systemNow();

    // Reads the saved fuel and vehicle settings; writes back only a saved fuel.
    StationStore(SettingsFile& settings, Fetch fetch, Now now = systemNow,
                 QObject* parent = nullptr);

    const std::vector<Station>& stations() const { return *stations_; }
    bool isLoading() const { return isLoading_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    bool hasErrorMessage() const { return errorMessage_.has_value(); }
    std::optional<Timestamp> lastLoaded() const { return lastLoaded_; }
    // Whether a search has begun: every search ends loaded, failed or superseded by a newer
    // one, so none of these yet means none has started (the start-up waits for a position).
    bool hasSearched() const { return lastLoaded_ || isLoading_ || errorMessage_; }
    // Present while `stations` come from the archive: the oldest of their storage times.
    std::optional<Timestamp> storedAt() const { return stored_.storedAt(); }
    Coordinate searchCenter() const { return searchCenter_; }
    const std::optional<QString>& searchedPlaceName() const { return searchedPlaceName_; }
    bool hasSearchedPlaceName() const { return searchedPlaceName_.has_value(); }

    std::optional<Coordinate> referenceLocation() const { return referenceLocation_; }
    void setReferenceLocation(std::optional<Coordinate> location);

    const StationFilters& filters() const { return filters_; }
    // Saves the fuel when it differs from the previous one; nothing else is saved.
    void setFilters(const StationFilters& filters);

    double tankLiters() const { return vehicle_.tankLiters(); }
    void setTankLiters(double liters);
    double consumption() const { return vehicle_.consumption(); }
    void setConsumption(double litersPer100Km);

    // Stores every load from now on. The archive outlives the store.
    void keepIn(StationArchive& archive);
    // Hands every load's stations to the namer and shows the names it finds. The namer
    // outlives the store.
    void nameWith(StationNamer& namer);
    // Shows the last search's stored stations from the archive, unless a load applies first.
    // The app asks once its window has shown, so that the first frame comes sooner.
    Q_INVOKABLE void showLastStored();

    // Stops the running load, if any, and starts a new one around searchCenter within the
    // filters' radius. Loading starts, and the error clears, before this returns.
    Q_INVOKABLE void reload();
    // Moves the search (and the radius, when given) and reloads, even when nothing changed.
    void search(Coordinate center, std::optional<QString> placeName,
                std::optional<double> radiusKm);

    // The fields above and the clock at the call.
    RankingInput rankingInput() const;
    // The ranking of the fields above, computed once per change of any of them (and each
    // minute, for the clock); its changed() follows.
    const VisibleStationsView& visible() const { return visible_; }
    Coordinate distanceOrigin() const;
    double distanceKm(const Station& station) const;
    std::optional<double> realCost(const Station& station) const;

signals:
    void stationsChanged();
    void isLoadingChanged();
    void errorMessageChanged();
    void lastLoadedChanged();
    void storedAtChanged();
    void searchCenterChanged();
    void searchedPlaceNameChanged();
    void referenceLocationChanged();
    void filtersChanged();
    void tankLitersChanged();
    void consumptionChanged();

private:
    // A load's stations, named as the stations shown when it started, and their ranking for
    // the fields of that moment, both made on the load's worker.
    struct RankedLoad {
        std::vector<Station> stations;
        std::vector<StationName> names;
        RankedStations ranked;
    };

    void finishLoad(Expected<RankedLoad, FeedError> result);
    void showStored(std::vector<Station> stations);
    // The stored search stands in for the first one, unless a load already applied.
    bool takeStoredSearch(const StoredSearch& search);
    // The view ranks the new stations on its next read, unless given their ranking.
    void replaceStations(std::vector<Station> stations,
                         std::optional<RankedStations> ranked = std::nullopt);
    void askNames();
    void showNames(const std::vector<StationName>& names);
    void setLoading(bool loading);
    void setErrorMessage(std::optional<QString> message);
    QString errorMessageText() const { return errorMessage_.value_or(QString()); }
    QString searchedPlaceNameText() const { return searchedPlaceName_.value_or(QString()); }

    Fetch fetch_;
    Now now_;

    // Shared with the archive's worker, which stores them meanwhile; never null.
    std::shared_ptr<const std::vector<Station>> stations_ =
        std::make_shared<const std::vector<Station>>();
    bool isLoading_ = false;
    std::optional<QString> errorMessage_;
    std::optional<Timestamp> lastLoaded_;
    Coordinate searchCenter_ = initialSearchCenter;
    std::optional<QString> searchedPlaceName_;
    std::optional<Coordinate> referenceLocation_;
    StationFilters filters_;
    VehicleSettings vehicle_;

    VisibleStationsView visible_{[this] { return rankingInput(); }};

    StoredPricesFallback stored_{
        [this](std::vector<Station> stations) { showStored(std::move(stations)); }};
    StationNamer* namer_ = nullptr;
    QThreadPool disposal_;  // frees what a load replaced
    // Last, so that destruction stops the running load and waits for it before the rest goes.
    NewestCall loads_;
};

}  // namespace daruvel
