/*
 * Builds the app's objects, wires them together and registers them with QML. The fetches of the
 * favourites, the trips and the station opener are wrapped twice on the way: the inner wrapper
 * stores a successful result in the archive, the outer one then puts the stored names on its
 * stations. Members are built in the order the header declares them, so the settings, archive and
 * namer exist before the store and the screens that use them. QML receives pointers to these
 * members, so the app object has to outlive the QML engine.
 */
#include "ui/shell/daruvel_app.hpp"

#include "model/version.hpp"
#include "settings/external_hosts.hpp"
#include "storage/database_file.hpp"
#include "ui/style/ui_resources.hpp"

#include <QQmlEngine>

namespace daruvel {

namespace {

constexpr char qmlModule[] = "Daruvel";

// DARUVEL_TILE_SERVER, else the demo's stand-in.
std::optional<std::string> runTileServer(std::optional<std::string> demo)
{
    // A variable that is set but empty still counts as set and replaces the demo's server.
    if (!qEnvironmentVariableIsSet(ExternalHosts::tileServerVariable)) return demo;
    return qEnvironmentVariable(ExternalHosts::tileServerVariable).toStdString();
}

std::unique_ptr<StationArchive> archiveIn(const std::optional<std::filesystem::path>& directory)
{
    // The null returned without a folder is what turns storing off, both in the fetch wrappers and
    // in the constructor.
    return directory ? std::make_unique<StationArchive>(*directory) : nullptr;
}

// The favourites' refresh and the trips store what they fetched, like a search: the stations
// `stationsOf` a successful result.
template <class Fetch, class StationsOf>
Fetch archived(Fetch fetch, StationArchive* archive, StationsOf stationsOf)
{
    // An empty fetch is handed back as it is: once wrapped it would test as set, yet throw when
    // called.
    if (!archive || !fetch) return fetch;
    return [fetch = std::move(fetch), archive, stationsOf](auto request, std::stop_token stop) {
        auto result = fetch(std::move(request), std::move(stop));
        if (result) {
            // The archive gets its own copy, shared and constant, so the result can still be
            // changed by the caller. Names added by the outer wrapper are therefore not part of
            // what is stored here.
            auto stations = std::make_shared<const std::vector<Station>>(stationsOf(result.value()));
            archive->storeLoad(std::move(stations), std::chrono::system_clock::now());
        }
        return result;
    };
}

// The favourites and the trips show the names stored for their stations, as a search does.
template <class Fetch, class StationsOf>
Fetch named(Fetch fetch, const std::optional<std::filesystem::path>& directory,
            StationsOf stationsOf)
{
    // Same rule as for storing: with no folder or no fetch there is nothing to wrap.
    if (!directory || !fetch) return fetch;
    return [fetch = std::move(fetch), directory = *directory, stationsOf](auto request,
                                                                         std::stop_token stop) {
        auto result = fetch(std::move(request), std::move(stop));
        // A failed fetch has no stations to name and goes back unchanged.
        if (!result) return result;
        // Names are an extra: if the database throws, the exception stops here and the fetched
        // stations are still returned.
        try {
            StationNameDatabase(directory).applyStoredNames(stationsOf(result.value()));
        } catch (const std::exception&) {
            // Unnamed stations read well.
        }
        return result;
    };
}

// The result is the list itself. The template parameter carries its constness: const for storing,
// which only reads, and mutable for naming, which writes into the list.
template <class Stations>
Stations& stationsOfFavorites(Stations& stations)
{
    return stations;
}

// A trip holds its stations inside; auto& keeps the trip's constness, so a const Trip gives a
// read-only list. The reference is good only while the trip lives.
template <class Trip>
auto& stationsOfTrip(Trip& trip)
{
    return trip.stations;
}

std::unique_ptr<StationNamer> namerIn(const DaruvelApp::Services& services,
                                      const UserSettings& settings)
{
    if (!services.dataDirectory) return nullptr;
    // The saved Overpass address is read once, when the namer is made, and only if askOverpass is
    // set.
    return std::make_unique<StationNamer>(
        *services.dataDirectory,
        services.askOverpass
            ? overpassEndpoint(services.overpassUrl, std::nullopt, settings.overpassUrl())
            : std::string());
}

}  // namespace

// The initialisers take `services` apart in member order. favoritesFetch is needed twice: the
// favourites screen copies it and the station opener, built later, moves it, so swapping those
// members would leave the screen with a moved-from fetch. positionChoice_ is created just before
// location_, which takes ownership of it; the bare pointer kept here is valid as long as location_
// lives.
DaruvelApp::DaruvelApp(Services services, QObject* parent)
    : QObject(parent),
      defaults_(services.configDirectory),
      settingsFile_(defaults_),
      archive_(archiveIn(services.dataDirectory)),
      namer_(namerIn(services, settingsFile_.settings())),
      store_(settingsFile_, std::move(services.fetch)),
      positionChoice_(new PositionChoice(std::move(services.positions), settingsFile_.settings())),
      location_(std::unique_ptr<PositionProvider>(positionChoice_)),
      favorites_(settingsFile_),
      fuelChoices_(store_),
      startup_(store_, location_, services.positionCheckInterval),
      urlOpener_(std::move(services.urlOpener)),
      stationList_(store_),
      favoritesScreen_(store_, favorites_,
                       named(archived(services.favoritesFetch, archive_.get(),
                                      stationsOfFavorites<const std::vector<Station>>),
                             services.dataDirectory, stationsOfFavorites<std::vector<Station>>)),
      settingsScreen_(
          store_, *urlOpener_,
          QString::fromStdString(ExternalHosts::read(defaults_, std::nullopt).officialSiteHost),
          QString::fromUtf8(projectVersion)),
      positionSetting_(*positionChoice_, store_),
      mapBackground_(settingsFile_),
      placeSearches_(location_, store_, settingsFile_, &PlaceIndex::bundled,
                     services.placeSearchOnline
                         ? services.placeSearchOnline(settingsFile_.settings())
                         : PlaceCompleter::OnlineSearch{},
                     services.positionCheckInterval),
      route_(store_, location_, settingsFile_,
             named(archived(std::move(services.routeFetch), archive_.get(),
                            stationsOfTrip<const Trip>),
                   services.dataDirectory, stationsOfTrip<Trip>),
             std::move(services.routingUrl)),
      screens_(store_, favorites_, *urlOpener_,
               ExternalHosts::read(defaults_, runTileServer(std::move(services.tileServer)))),
      alerts_(services.dataDirectory, store_),
      alertTimer_(std::move(services.alertTimer)),
      stationOpener_(store_, screens_,
                     named(archived(std::move(services.favoritesFetch), archive_.get(),
                                    stationsOfFavorites<const std::vector<Station>>),
                           services.dataDirectory, stationsOfFavorites<std::vector<Station>>)),
      demo_(services.demo)
{
    connect(positionChoice_, &PositionChoice::saved, &settingsFile_, &SettingsFile::saved);
    // The alerts open the database first; the archive's worker, should it be the one.
    if (const auto setAside = alerts_.setAside())
        databaseNotice_ = QString::fromStdString(setAsideText(*setAside));
    // Connected before the store starts using the archive, so that a database set aside during
    // that use reaches the notice.
    if (archive_) {
        connect(archive_.get(), &StationArchive::databaseSetAside, this,
                &DaruvelApp::setDatabaseNotice);
        store_.keepIn(*archive_);
    }
    if (namer_) store_.nameWith(*namer_);
    // Called even without an archive, then with null, whereas the store above is simply not told.
    screens_.readHistoryFrom(archive_.get());
}

// Replaces whatever notice was there and signals each time, even when the text is the same.
void DaruvelApp::setDatabaseNotice(const QString& text)
{
    databaseNotice_ = text;
    emit databaseNoticeChanged();
}

void DaruvelApp::dismissDatabaseNotice()
{
    // Goes through the setter so that QML is told the notice is now empty.
    setDatabaseNotice({});
}

// Has to run before the engine loads a file that imports the module. An instance registered this
// way serves a single QML engine.
void DaruvelApp::registerForQml()
{
    initUiResources();
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "StationStore", &store_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "SettingsFile", &settingsFile_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "Theme", &theme_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "Icons", &icons_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "FuelChoices", &fuelChoices_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "Startup", &startup_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "App", this);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "StationListModel", &stationList_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "FavoritesModel", &favoritesScreen_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "SettingsModel", &settingsScreen_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "PositionSetting", &positionSetting_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "MapBackgroundSetting", &mapBackground_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "PlaceSearches", &placeSearches_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "TripModel", &route_);
    // Uncreatable types let QML name the type and use objects it is given; trying to create one
    // there fails with the text as the error.
    qmlRegisterUncreatableType<RouteScreenModel>(qmlModule, 1, 0, "RouteScreenModel",
                                                 QStringLiteral("The singleton TripModel"));
    qmlRegisterUncreatableType<StationFiguresSource>(qmlModule, 1, 0, "StationFiguresSource",
                                                     QStringLiteral("Read from TripModel"));
    qmlRegisterUncreatableType<PlaceSearchSession>(qmlModule, 1, 0, "PlaceSearchSession",
                                                   QStringLiteral("Made by PlaceSearches.open"));
    qmlRegisterUncreatableType<PlaceSearchModel>(qmlModule, 1, 0, "PlaceSearchModel",
                                                 QStringLiteral("Made by PlaceSearches.open"));
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "Alerts", &alerts_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "AlertTimer", &alertTimer_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "StationOpener", &stationOpener_);
    qmlRegisterUncreatableType<AlertDraft>(qmlModule, 1, 0, "AlertDraft",
                                           QStringLiteral("Made by Alerts"));
    qmlRegisterUncreatableType<StationRows>(qmlModule, 1, 0, "StationRows",
                                            QStringLiteral("Read from a screen model"));
    ScreenModels::registerTypes(qmlModule);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "ScreenModels", &screens_);
}

}  // namespace daruvel
