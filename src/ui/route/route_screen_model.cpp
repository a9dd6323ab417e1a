#include "ui/route/route_screen_model.hpp"

#include "model/french_format.hpp"
#include "ranking/price_stats.hpp"
#include "route/route_texts.hpp"
#include "route/routing_request.hpp"
#include "settings/user_settings.hpp"
#include "ui/map/map_region.hpp"
#include "ui/map/marker_clusters.hpp"
#include "ui/map/price_markers.hpp"
#include "ui/shared/to_qstring.hpp"

#include <algorithm>
#include <utility>

namespace daruvel {

namespace {

QString myPositionName()
{
    return QStringLiteral("Ma position");
}

}  // namespace

RouteScreenModel::Fetch RouteScreenModel::fetchFrom(const FuelAPI& api,
                                                    std::chrono::milliseconds routingTimeout)
{
    return [search = TripSearch(api, routingTimeout)](const TripRequest& request,
                                                      std::stop_token stop) {
        return search.find(request, std::move(stop));
    };
}

RouteScreenModel::RouteScreenModel(StationStore& store, LocationManager& location,
                                   SettingsFile& settings, Fetch fetch,
                                   std::optional<std::string> routingUrl, QObject* parent)
    : QObject(parent),
      store_(store),
      location_(location),
      settings_(settings),
      fetch_(std::move(fetch)),
      routingUrlOverride_(std::move(routingUrl)),
      departure_(Place{std::nullopt, myPositionName()}),
      rows_(this),
      markers_(this)
{
    for (auto changed : {&StationStore::filtersChanged, &StationStore::tankLitersChanged,
                         &StationStore::consumptionChanged})
        connect(&store_, changed, this, &RouteScreenModel::rank);
}

QString RouteScreenModel::endText(const std::optional<Place>& end)
{
    return end ? end->name : QStringLiteral("Choisir un lieu");
}

QString RouteScreenModel::computeText() const
{
    return error_.isEmpty() ? QStringLiteral("Calculer le trajet") : QStringLiteral("Réessayer");
}

QString RouteScreenModel::straightLineText() const
{
    if (!trip_ || !trip_->planned.straightLineReason) return {};
    return toQString(daruvel::straightLineText(*trip_->planned.straightLineReason));
}

QString RouteScreenModel::summaryText() const
{
    if (!trip_) return {};
    const Route& route = trip_->planned.route;
    return toQString(formatDecimal(route.lengthKm, 0) + " km · " +
                     tripDurationText(route.duration));
}

QString RouteScreenModel::emptyText() const
{
    return trip_ && stops_.empty() ? toQString(noRouteStopText) : QString();
}

QVariantList RouteScreenModel::pathOf(const std::vector<Coordinate>& line)
{
    QVariantList path;
    path.reserve(static_cast<int>(line.size()));
    for (const Coordinate& point : line)
        path.append(QVariant::fromValue(QGeoCoordinate(point.latitude, point.longitude)));
    return path;
}

void RouteScreenModel::choosePlace(End end, const QGeoCoordinate& coordinate, const QString& name)
{
    place(end) = Place{Coordinate{coordinate.latitude(), coordinate.longitude()}, name};
    emit endsChanged();
    emit computeButtonChanged();
}

void RouteScreenModel::chooseMyPosition(End end)
{
    place(end) = Place{std::nullopt, myPositionName()};
    location_.request();
    emit endsChanged();
    emit computeButtonChanged();
}

std::optional<Coordinate> RouteScreenModel::coordinateOf(const Place& place) const
{
    return place.coordinate ? place.coordinate : location_.location();
}

std::string RouteScreenModel::routingUrl() const
{
    if (routingUrlOverride_) return *routingUrlOverride_;
    return settings_.settings().routingUrl().value_or(std::string(geoplateformeRoutingUrl));
}

void RouteScreenModel::compute()
{
    if (!departure_ || !arrival_ || !fetch_) return;
    const auto from = coordinateOf(*departure_);
    const auto to = coordinateOf(*arrival_);
    if (!from || !to) {
        fetches_.stop();
        location_.request();
        setError(QStringLiteral("Position indisponible. Autorisez la localisation du système, "
                                "ou choisissez un lieu."));
        if (loading_) setLoading(false);
        return;
    }
    setError({});
    setLoading(true);
    fetches_.start(
        [call = fetch_, request = TripRequest{*from, *to, corridorKm, routingUrl()}](
            std::stop_token stop) { return call(request, std::move(stop)); },
        [this](Expected<Trip, FeedError> result) { finishFetch(std::move(result)); });
}

void RouteScreenModel::finishFetch(Expected<Trip, FeedError> result)
{
    if (result) {
        trip_ = std::move(result).value();
        path_ = pathOf(trip_->planned.route.line);
        emit tripChanged();
        rank();
        const MapRegion region = lineRegion(trip_->planned.route.line);
        emit regionRequested(QGeoCoordinate(region.center.latitude, region.center.longitude),
                             region.latitudeDelta, region.longitudeDelta);
    } else if (!result.error().isCancellation()) {
        setError(toQString(result.error().message()));
    }
    setLoading(false);
}

void RouteScreenModel::rank()
{
    stops_.clear();
    const Timestamp now = store_.rankingInput().now;
    if (trip_) {
        stops_ = routeStops(trip_->planned.route,
                            RouteRankingInput{.stations = trip_->stations,
                                              .filters = store_.filters(),
                                              .corridorKm = corridorKm,
                                              .tankLiters = store_.tankLiters(),
                                              .consumption = store_.consumption(),
                                              .departure = now});
    }
    const FuelType fuel = store_.filters().fuel;
    const auto stats = daruvel::stats(rankedStations(), fuel);
    std::vector<StationRow> rows;
    rows.reserve(stops_.size());
    for (std::size_t i = 0; i < stops_.size(); ++i) {
        const RouteStop& stop = stops_[i];
        StationRow row = StationRow::make(*stop.station, fuel, stats, stop.offRouteKm,
                                          static_cast<int>(i + 1), now, stop.realCost);
        // Where the road passes it, and what leaving the road costs.
        row.distanceText = toQString(routePlaceText(stop.alongKm));
        row.realCostText += QLatin1Char('\n') + toQString(detourText(stop.detourKm)) +
                            QStringLiteral(" · ") + toQString(detourCostText(stop.detourCost));
        rows.push_back(std::move(row));
    }
    rows_.setRows(std::move(rows));
    placeMarkers();
    emit rowsChanged();
}

std::vector<const Station*> RouteScreenModel::rankedStations() const
{
    std::vector<const Station*> ranked;
    ranked.reserve(stops_.size());
    for (const RouteStop& stop : stops_) ranked.push_back(stop.station);
    return ranked;
}

void RouteScreenModel::placeMarkers()
{
    const FuelType fuel = store_.filters().fuel;
    const auto ranked = rankedStations();
    const auto markers = priceMarkers(ranked, fuel, daruvel::stats(ranked, fuel), nullptr);
    markers_.setMarkers(markers, clusterMarkers(markers, zoomLevel_));
}

void RouteScreenModel::zoomRested(double zoomLevel)
{
    if (zoomLevel == zoomLevel_) return;
    zoomLevel_ = zoomLevel;
    placeMarkers();
}

QVariant RouteScreenModel::station(qint64 stationId) const
{
    if (!trip_) return {};
    const auto found = std::ranges::find(trip_->stations, stationId, &Station::id);
    return found == trip_->stations.end() ? QVariant() : QVariant::fromValue(*found);
}

void RouteScreenModel::setLoading(bool loading)
{
    loading_ = loading;
    emit loadingChanged();
    emit computeButtonChanged();
}

void RouteScreenModel::setError(const QString& error)
{
    error_ = error;
    emit errorChanged();
    emit computeButtonChanged();
}

}  // namespace daruvel
