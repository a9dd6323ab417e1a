#pragma once

#include "location/location_manager.hpp"
#include "location/position_choice.hpp"
#include "location/position_provider.hpp"
#include "settings/defaults_store.hpp"
#include "state/favorites_store.hpp"
#include "state/settings_file.hpp"
#include "state/station_archive.hpp"
#include "state/station_store.hpp"
#include "ui/alerts/alert_timer_switch.hpp"
#include "ui/alerts/alerts_screen_model.hpp"
#include "ui/detail/url_opener.hpp"
#include "ui/favorites/favorites_screen_model.hpp"
#include "ui/shared/fuel_chips_model.hpp"
#include "ui/style/icons.hpp"
#include "ui/list/station_list_screen_model.hpp"
#include "ui/place_search/place_search_sheets.hpp"
#include "ui/route/route_screen_model.hpp"
#include "ui/shell/screen_models.hpp"
#include "ui/shell/station_opener.hpp"
#include "ui/settings/position_setting_model.hpp"
#include "ui/settings/map_background_setting.hpp"
#include "ui/settings/settings_screen_model.hpp"
#include "ui/startup/startup_sequence.hpp"
#include "ui/style/theme.hpp"

#include <QObject>
#include <chrono>
#include <filesystem>
#include <memory>

namespace daruvel {

// The app entry's objects: the station store, the location manager and the favourites store,
// created once here and kept for the life of the process, with what every screen shares
// (theme, icons, fuel chips, the start-up sequence). registerForQml hands them to QML by type.
class DaruvelApp : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isDemo READ isDemo CONSTANT)
    // A damaged local database this run set aside, said until dismissed; empty otherwise.
    Q_PROPERTY(QString databaseNotice READ databaseNotice NOTIFY databaseNoticeChanged)

public:
    // What the app runs on; tests replace the feed, the positions and the wait.
    struct Services {
        std::filesystem::path configDirectory;
        std::unique_ptr<PositionProvider> positions;
        StationStore::Fetch fetch;
        std::chrono::milliseconds positionCheckInterval = StartupSequence::positionCheckInterval;
        bool demo = false;  // prices come from the local demo feed
        FavoritesScreenModel::Fetch favoritesFetch;
        // Makes the online place search, with the saved settings; none: the offline index alone.
        std::function<PlaceCompleter::OnlineSearch(const UserSettings&)> placeSearchOnline = {};
        std::unique_ptr<UrlOpener> urlOpener = std::make_unique<DesktopUrlOpener>();
        // The local database's folder; none keeps nothing (and shows nothing stored).
        std::optional<std::filesystem::path> dataDirectory = std::nullopt;
        AlertTimerSwitch::Timer alertTimer = AlertTimerSwitch::systemdTimer({});
        // The route and the stations along it; none computes no trip.
        RouteScreenModel::Fetch routeFetch = {};
        // The routing service over the saved one (the demo's stand-in, the environment's).
        std::optional<std::string> routingUrl = std::nullopt;
        // Whether the stations' names are asked of Overpass (else only the stored ones show),
        // and the endpoint over the saved one (the environment's, the demo's stand-in).
        bool askOverpass = false;
        std::optional<std::string> overpassUrl = std::nullopt;
        // The map's tiles over the saved background (the demo's stand-in); DARUVEL_TILE_SERVER
        // wins over both.
        std::optional<std::string> tileServer = std::nullopt;
    };

    explicit DaruvelApp(Services services, QObject* parent = nullptr);

    StationStore& store() { return store_; }
    LocationManager& location() { return location_; }
    FavoritesStore& favorites() { return favorites_; }
    SettingsFile& settingsFile() { return settingsFile_; }
    StartupSequence& startup() { return startup_; }
    ScreenModels& screens() { return screens_; }
    StationListScreenModel& stationList() { return stationList_; }
    AlertsScreenModel& alerts() { return alerts_; }
    AlertTimerSwitch& alertTimer() { return alertTimer_; }
    StationOpener& stationOpener() { return stationOpener_; }
    RouteScreenModel& route() { return route_; }
    bool isDemo() const { return demo_; }
    QString databaseNotice() const { return databaseNotice_; }
    Q_INVOKABLE void dismissDatabaseNotice();

    // Makes these objects the QML singletons of "import Daruvel 1.0" (StationStore, SettingsFile,
    // Theme, Icons, FuelChoices, Startup, App, StationListModel, FavoritesModel, SettingsModel,
    // PositionSetting, MapBackgroundSetting, PlaceSearches, Alerts, AlertTimer, StationOpener,
    // TripModel) and the QML files and icon font reachable. Once per process.
    void registerForQml();

signals:
    void databaseNoticeChanged();

private:
    void setDatabaseNotice(const QString& text);

    DefaultsStore defaults_;
    SettingsFile settingsFile_;
    std::unique_ptr<StationArchive> archive_;  // outlives everything that stores in it
    std::unique_ptr<StationNamer> namer_;      // and this everything it names for
    StationStore store_;
    PositionChoice* positionChoice_;  // the location manager's provider, owned by it
    LocationManager location_;
    FavoritesStore favorites_;
    Theme theme_;
    Icons icons_;
    FuelChipsModel fuelChoices_;
    StartupSequence startup_;
    std::unique_ptr<UrlOpener> urlOpener_;
    StationListScreenModel stationList_;
    FavoritesScreenModel favoritesScreen_;
    SettingsScreenModel settingsScreen_;
    PositionSettingModel positionSetting_;
    MapBackgroundSetting mapBackground_;
    PlaceSearchSheets placeSearches_;
    RouteScreenModel route_;
    ScreenModels screens_;
    AlertsScreenModel alerts_;
    AlertTimerSwitch alertTimer_;
    StationOpener stationOpener_;
    bool demo_;
    QString databaseNotice_;
};

}  // namespace daruvel
