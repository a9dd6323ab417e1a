/*
 * Builds the app's long-lived objects from the supplied services and publishes them to QML as
 * singletons. One store is shared by the fuel choices, start-up, summary and screens, so they all
 * see the same state. registerForQml() has to run before any QML that imports the module is
 * loaded.
 */
#include "ui/daruvel_app.hpp"

#include "ui/external_hosts.hpp"
#include "ui/ui_resources.hpp"

#include <QQmlEngine>

namespace daruvel {

namespace {

constexpr char qmlModule[] = "Daruvel";

// A variable that is set but empty yields an empty string, not an absent value, so
// ExternalHosts::read can tell the two apart.
std::optional<std::string> tileServerFromEnvironment()
{
    if (!qEnvironmentVariableIsSet(ExternalHosts::tileServerVariable)) return std::nullopt;
    return qEnvironmentVariable(ExternalHosts::tileServerVariable).toStdString();
}

}  // namespace

// The shared members are passed on by reference or used by later ones, so defaults_ and store_
// must be declared ahead of the members built from them.
DaruvelApp::DaruvelApp(Services services, QObject* parent)
    : QObject(parent),
      defaults_(services.configDirectory),
      store_(UserSettings(defaults_), std::move(services.fetch)),
      location_(std::move(services.positions)),
      favorites_(UserSettings(defaults_)),
      fuelChoices_(store_),
      startup_(store_, location_, services.positionCheckInterval),
      summary_(store_),
      urlOpener_(std::move(services.urlOpener)),
      screens_(store_, favorites_, *urlOpener_,
               ExternalHosts::read(defaults_, tileServerFromEnvironment())),
      demo_(services.demo)
{
}

void DaruvelApp::registerForQml()
{
    initUiResources();
    // QML receives pointers to members of this object, which therefore has to outlive the engine's
    // use of them.
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "StationStore", &store_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "LocationManager", &location_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "FavoritesStore", &favorites_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "Theme", &theme_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "Icons", &icons_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "FuelChoices", &fuelChoices_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "Startup", &startup_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "StoreSummary", &summary_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "App", this);
    ScreenModels::registerTypes(qmlModule);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "ScreenModels", &screens_);
}

}  // namespace daruvel
