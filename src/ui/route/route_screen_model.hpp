#pragma once

#include "feed/fuel_api.hpp"
#include "location/location_manager.hpp"
#include "model/coordinate.hpp"
#include "route/route_stops.hpp"
#include "route/trip_search.hpp"
#include "state/newest_call.hpp"
#include "state/settings_file.hpp"
#include "state/station_store.hpp"
#include "ui/list/station_rows.hpp"
#include "ui/map/marker_list_model.hpp"

#include <QGeoCoordinate>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace daruvel {

// "Sur mon trajet": a departure and an arrival (a place, or the device's position), the road
// route between them, the stations within the corridor ranked by what a full tank costs
// with the detour, as rows and as map markers.
//
// The route and the stations are fetched on a worker thread and applied back on this
// object's thread; a newer computation supersedes an older one. The stations are ranked again
// here whenever the filters, the tank or the consumption change. Main thread only.
class RouteScreenModel : public QObject {
    Q_OBJECT
    // The chosen place's name, else "Choisir un lieu".
    Q_PROPERTY(QString departureText READ departureText NOTIFY endsChanged)
    Q_PROPERTY(QString arrivalText READ arrivalText NOTIFY endsChanged)
    // The button: offered once both ends are chosen and while nothing loads.
    Q_PROPERTY(bool canCompute READ canCompute NOTIFY computeButtonChanged)
    Q_PROPERTY(QString computeText READ computeText NOTIFY computeButtonChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // Said while the route shown is the straight line; empty otherwise.
    Q_PROPERTY(QString straightLineText READ straightLineText NOTIFY tripChanged)
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY tripChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList path READ path NOTIFY tripChanged)
    Q_PROPERTY(daruvel::StationRows* rows READ rows CONSTANT)
    Q_PROPERTY(daruvel::MarkerListModel* markers READ markers CONSTANT)

public:
    enum End { Departure, Arrival };
    Q_ENUM(End)

    // Blocking, run on a worker thread, stopped through the token.
    using Fetch = std::function<Expected<Trip, FeedError>(const TripRequest&, std::stop_token)>;

    static constexpr double corridorKm = 5;

    // The trip search on this client, which must outlive the model; a routing address the URL
    // policy refuses gives the straight line and says why.
    static Fetch fetchFrom(const FuelAPI& api, std::chrono::milliseconds routingTimeout);

    // `routingUrl` overrides the saved setting (the demo's stand-in, the environment's). The
    // shared objects must outlive the model.
    RouteScreenModel(StationStore& store, LocationManager& location, SettingsFile& settings,
                     Fetch fetch, std::optional<std::string> routingUrl,
                     QObject* parent = nullptr);
    QString departureText() const { return endText(departure_); }
    QString arrivalText() const { return endText(arrival_); }
    bool canCompute() const { return departure_ && arrival_ && !loading_; }
    // "Réessayer" after a failure.
    QString computeText() const;
    bool loading() const { return loading_; }
    const QString& error() const { return error_; }
    QString straightLineText() const;
    QString summaryText() const;
    QString emptyText() const;
    const QVariantList& path() const { return path_; }
    StationRows* rows() { return &rows_; }
    MarkerListModel* markers() { return &markers_; }
    // The stops as ranked, pointing into the fetched stations.
    const std::vector<RouteStop>& stops() const { return stops_; }

    // A place from the place search for that end.
    Q_INVOKABLE void choosePlace(daruvel::RouteScreenModel::End end,
                                 const QGeoCoordinate& coordinate, const QString& name);
    // The device's position for that end, taken when the trip is computed.
    Q_INVOKABLE void chooseMyPosition(daruvel::RouteScreenModel::End end);
    // Fetches the route and its stations again from the two ends.
    Q_INVOKABLE void compute();
    // The fetched station of that id, for its detail; invalid when there is none.
    Q_INVOKABLE QVariant station(qint64 stationId) const;
    // The map's zoom once it rests: markers that would overlap are drawn as one.
    Q_INVOKABLE void zoomRested(double zoomLevel);

signals:
    void endsChanged();
    void computeButtonChanged();
    void loadingChanged();
    void errorChanged();
    void tripChanged();
    void rowsChanged();
    // The map should show this area (degrees).
    void regionRequested(const QGeoCoordinate& center, double latitudeDelta,
                         double longitudeDelta);

private:
    // A chosen end: a named place, or the device's position (no coordinate).
    struct Place {
        std::optional<Coordinate> coordinate;
        QString name;
    };

    static QString endText(const std::optional<Place>& end);
    static QVariantList pathOf(const std::vector<Coordinate>& line);
    std::optional<Place>& place(End end) { return end == Departure ? departure_ : arrival_; }
    std::optional<Coordinate> coordinateOf(const Place& place) const;
    std::string routingUrl() const;
    void finishFetch(Expected<Trip, FeedError> result);
    void rank();
    std::vector<const Station*> rankedStations() const;
    // The ranked stations' markers, grouped for the map's zoom.
    void placeMarkers();
    void setLoading(bool loading);
    void setError(const QString& error);

    StationStore& store_;
    LocationManager& location_;
    SettingsFile& settings_;
    Fetch fetch_;
    std::optional<std::string> routingUrlOverride_;
    std::optional<Place> departure_;
    std::optional<Place> arrival_;
    bool loading_ = false;
    QString error_;
    std::optional<Trip> trip_;
    QVariantList path_;  // the trip's line, as the map draws it
    std::vector<RouteStop> stops_;
    double zoomLevel_ = 6;
    StationRows rows_;
    MarkerListModel markers_;
    NewestCall fetches_{this};  // last, so that a running fetch ends before the rest goes
};

}  // namespace daruvel
