/*
 * Gives the UI tests a window loaded from the app's QML, made-up stations and a store that needs
 * no real feed. The store's fetch function ignores its query and returns whatever FakeFeed holds,
 * so an answer has to be set before the search that should receive it. Stations and store share
 * one fixed clock, which keeps the age of prices the same on every run.
 */
#include "ui_fixture.hpp"

#include "ui/style/controls_style.hpp"

#include <QTest>

namespace daruvel::testing {

using namespace std::chrono;

// The size is passed before loading, so the window is created with it. Returns null if the QML
// fails to load or its root is not a window.
QQuickWindow* loadAppWindow(QQmlApplicationEngine& engine)
{
    const QSize size = phoneWindowSize;
    engine.setInitialProperties(
        {{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}});
    engine.load(QUrl(QStringLiteral("qrc:/qml/Main.qml")));
    return engine.rootObjects().isEmpty()
               ? nullptr
               : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
}

void FakeFeed::set(FuelAPI::Result answer)
{
    const std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
}

FuelAPI::Result FakeFeed::answer() const
{
    // Returns a copy made under the lock, so a fetch on another thread never reads an answer while
    // set() replaces it.
    const std::lock_guard lock(mutex_);
    return answer_;
}

Timestamp fixedNow()
{
    // Noon UTC on 10 March 2026; makeStation's prices therefore date from 11:00.
    return sys_days{2026y / March / 10} + 12h;
}

Station makeStation(const StationTraits& traits)
{
    Station station;
    station.id = traits.id;
    // A degree of latitude is about 111.2 km, so kmNorth = 11.12 moves the station 0.1 degree
    // north of Paris.
    station.latitude = paris.latitude + traits.kmNorth / 111.2;
    station.longitude = paris.longitude;
    station.address = traits.address;
    station.city = traits.city;
    station.postalCode = traits.postalCode;
    station.is24h = traits.is24h;
    station.isHighway = traits.isHighway;
    if (traits.gazole) station.prices.set({FuelType::gazole, *traits.gazole, fixedNow() - 1h});
    return station;
}

Station pricedStation(std::int64_t id, double latitude, double longitude, double gazole)
{
    Station station = makeStation({.id = id,
                                   .address = "12 RUE DE LA PAIX",
                                   .city = "PARIS",
                                   .postalCode = "75002",
                                   .gazole = gazole});
    // Replaces the position makeStation derived from Paris.
    station.latitude = latitude;
    station.longitude = longitude;
    return station;
}

std::vector<StationRow> allRows(const StationRows& rows)
{
    std::vector<StationRow> result;
    for (int i = 0; i < rows.rowCount(); ++i) result.push_back(rows.row(i));
    return result;
}

bool RecordingOpener::open(const QUrl& url)
{
    // Recorded before the scheme is checked, so refused addresses are listed too.
    opened.append(url.toString());
    return acceptedSchemes.contains(url.scheme());
}

// The fetch function keeps its own copy of the feed_ pointer, so answers set later still reach it.
UiFixture::UiFixture()
    : defaults_(directory_.path().toStdString()),
      settingsFile_(defaults_),
      store_(
          settingsFile_,
          [feed = feed_](const StationQuery&, std::stop_token) { return feed->answer(); },
          fixedNow),
      favorites_(settingsFile_)
{
}

void UiFixture::setAnswer(FuelAPI::Result answer)
{
    feed_->set(std::move(answer));
}

bool UiFixture::load(std::vector<Station> stations, Search search)
{
    setAnswer(std::move(stations));
    store_.search(search.center, std::move(search.placeName), std::nullopt);
    // Runs the event loop until the store stops loading; false means the wait timed out.
    return QTest::qWaitFor([&] { return !store_.isLoading(); });
}

}  // namespace daruvel::testing
