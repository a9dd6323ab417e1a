#include "ui/shell/daruvel_app.hpp"

#include "model/version.hpp"
#include "ui/shell/external_hosts.hpp"
#include "ui/shell/ui_resources.hpp"

#include <QQmlEngine>

namespace daruvel {

namespace {

constexpr char qmlModule[] = "Daruvel";

std::optional<std::string> tileServerFromEnvironment()
{
    if (!qEnvironmentVariableIsSet(ExternalHosts::tileServerVariable)) return std::nullopt;
    return qEnvironmentVariable(ExternalHosts::tileServerVariable).toStdString();
}

}  // namespace

DaruvelApp::DaruvelApp(Services services, QObject* parent)
    : QObject(parent),
      defaults_(services.configDirectory),
      settingsFile_(defaults_),
      store_(settingsFile_, std::move(services.fetch)),
      positionChoice_(new PositionChoice(std::move(services.positions), settingsFile_.settings())),
      location_(std::unique_ptr<PositionProvider>(positionChoice_)),
      favorites_(settingsFile_),
      fuelChoices_(store_),
      startup_(store_, location_, services.positionCheckInterval),
      summary_(store_),
      urlOpener_(std::move(services.urlOpener)),
      stationList_(store_),
      favoritesScreen_(store_, favorites_, std::move(services.favoritesFetch)),
      settingsScreen_(
          store_, *urlOpener_,
          QString::fromStdString(ExternalHosts::read(defaults_, std::nullopt).officialSiteHost),
          QString::fromUtf8(projectVersion)),
      positionSetting_(*positionChoice_, store_),
      placeSearches_(location_, store_, settingsFile_, PlaceIndex::bundled(),
                     std::move(services.placeSearchOnline), services.positionCheckInterval),
      screens_(store_, favorites_, *urlOpener_,
               ExternalHosts::read(defaults_, tileServerFromEnvironment())),
      demo_(services.demo)
{
    connect(positionChoice_, &PositionChoice::saved, &settingsFile_, &SettingsFile::saved);
}

void DaruvelApp::registerForQml()
{
    initUiResources();
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "StationStore", &store_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "LocationManager", &location_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "FavoritesStore", &favorites_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "SettingsFile", &settingsFile_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "Theme", &theme_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "Icons", &icons_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "FuelChoices", &fuelChoices_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "Startup", &startup_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "StoreSummary", &summary_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "App", this);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "StationListModel", &stationList_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "FavoritesModel", &favoritesScreen_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "SettingsModel", &settingsScreen_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "PositionSetting", &positionSetting_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "PlaceSearches", &placeSearches_);
    qmlRegisterUncreatableType<PlaceSearchSession>(qmlModule, 1, 0, "PlaceSearchSession",
                                                   QStringLiteral("Made by PlaceSearches.open"));
    qmlRegisterUncreatableType<PlaceSearchModel>(qmlModule, 1, 0, "PlaceSearchModel",
                                                 QStringLiteral("Made by PlaceSearches.open"));
    qmlRegisterUncreatableType<StationRows>(qmlModule, 1, 0, "StationRows",
                                            QStringLiteral("Read from a screen model"));
    ScreenModels::registerTypes(qmlModule);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "ScreenModels", &screens_);
}

}  // namespace daruvel
