#include "ui/daruvel_app.hpp"

#include "ui/ui_resources.hpp"

#include <QQmlEngine>

namespace daruvel {

namespace {

constexpr char qmlModule[] = "Daruvel";

}  // namespace

DaruvelApp::DaruvelApp(Services services, QObject* parent)
    : QObject(parent),
      defaults_(services.configDirectory),
      store_(UserSettings(defaults_), std::move(services.fetch)),
      location_(std::move(services.positions)),
      favorites_(UserSettings(defaults_)),
      fuelChoices_(store_),
      startup_(store_, location_, services.positionCheckInterval),
      summary_(store_),
      demo_(services.demo)
{
}

void DaruvelApp::registerForQml()
{
    initUiResources();
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "StationStore", &store_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "LocationManager", &location_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "FavoritesStore", &favorites_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "Theme", &theme_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "Icons", &icons_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "FuelChoices", &fuelChoices_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "Startup", &startup_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "StoreSummary", &summary_);
    qmlRegisterSingletonInstance(qmlModule, 1, 0, "App", this);
}

}  // namespace daruvel
