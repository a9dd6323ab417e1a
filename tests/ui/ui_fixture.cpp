#include "ui_fixture.hpp"

#include <QTest>

namespace daruvel::testing {

using namespace std::chrono;

Timestamp fixedNow()
{
    return sys_days{2026y / March / 10} + 12h;
}

Station pricedStation(std::int64_t id, double latitude, double longitude, double gazole)
{
    Station station;
    station.id = id;
    station.latitude = latitude;
    station.longitude = longitude;
    station.address = "12 RUE DE LA PAIX";
    station.city = "PARIS";
    station.postalCode = "75002";
    station.prices.set({FuelType::gazole, gazole, fixedNow() - 1h});
    return station;
}

UiFixture::UiFixture()
    : defaults_(directory_.path().toStdString()),
      store_(
          UserSettings(defaults_),
          [feed = feed_](double, double, double, std::stop_token) -> FuelAPI::Result {
              const std::lock_guard lock(feed->mutex);
              return feed->stations;
          },
          fixedNow),
      favorites_(UserSettings(defaults_))
{
}

void UiFixture::load(std::vector<Station> stations, Coordinate center)
{
    {
        const std::lock_guard lock(feed_->mutex);
        feed_->stations = std::move(stations);
    }
    store_.search(center, QStringLiteral("Paris"), std::nullopt);
    QTRY_VERIFY(!store_.isLoading());
}

}  // namespace daruvel::testing
