// The store over the real feed client and the feed emulator on loopback HTTP.
#include "feed/fuel_api.hpp"
#include "feed_emulator.hpp"
#include "settings/defaults_store.hpp"
#include "settings/user_settings.hpp"
#include "state/station_store.hpp"

#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

namespace daruvel {

namespace {

const Coordinate paris{48.85661, 2.35222};
const Coordinate lyon{45.764, 4.8357};

// Stations 1…3 in central Paris, 9 in Lyon.
std::shared_ptr<const Dataset> dataset()
{
    return std::make_shared<const Dataset>(Dataset::fromJson(R"([
        {"id": 1, "geom": {"lon": 2.35222, "lat": 48.85661}, "gazole_prix": 1.799},
        {"id": 2, "geom": {"lon": 2.35222, "lat": 48.86}, "gazole_prix": 1.759},
        {"id": 3, "geom": {"lon": 2.36, "lat": 48.85661}, "gazole_prix": 1.819},
        {"id": 9, "geom": {"lon": 4.8357, "lat": 45.764}, "gazole_prix": 1.699}
    ])")
                                               .value());
}

std::vector<std::int64_t> ids(const std::vector<Station>& stations)
{
    std::vector<std::int64_t> result;
    for (const Station& s : stations) result.push_back(s.id);
    return result;
}

}  // namespace

class StationStoreFeedTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadsTheStationsAroundTheSearch();
    void aNewSearchStopsAStalledOne();

private:
    void serve(std::vector<FaultRule> faults = {});

    QTemporaryDir dir_;
    std::optional<DefaultsStore> defaults_;
    std::unique_ptr<FeedEmulator> emulator_;
    std::unique_ptr<FuelAPI> api_;
    std::unique_ptr<StationStore> store_;
};

void StationStoreFeedTest::init()
{
    QVERIFY(dir_.isValid());
    defaults_.emplace(dir_.path().toStdString());
}

void StationStoreFeedTest::cleanup()
{
    store_.reset();
    api_.reset();
    emulator_.reset();
}

void StationStoreFeedTest::serve(std::vector<FaultRule> faults)
{
    FeedEmulatorOptions options;
    options.faults = std::move(faults);
    emulator_ = FeedEmulator::start(dataset(), options).value();
    FeedConfiguration configuration;
    configuration.baseUrl = emulator_->recordsUrl();
    api_ = FuelAPI::create(configuration).value();
    store_ = std::make_unique<StationStore>(
        UserSettings(*defaults_), [api = api_.get()](double latitude, double longitude,
                                                     double radiusKm, std::stop_token stop) {
            return api->fetchStations(latitude, longitude, radiusKm, std::move(stop));
        });
}

void StationStoreFeedTest::loadsTheStationsAroundTheSearch()
{
    serve();
    store_->search(paris, QStringLiteral("Paris"), 5.0);
    QTRY_VERIFY(!store_->isLoading());
    QVERIFY2(!store_->errorMessage(), qPrintable(store_->errorMessage().value_or(QString())));
    QCOMPARE(ids(store_->stations()), (std::vector<std::int64_t>{1, 2, 3}));
    QVERIFY(store_->lastLoaded());
}

void StationStoreFeedTest::aNewSearchStopsAStalledOne()
{
    serve({parseFaultRule("stall=60000,times=1").value()});
    store_->search(paris, QStringLiteral("Paris"), std::nullopt);
    QTRY_COMPARE(emulator_->requestCount(), std::int64_t{1});

    store_->search(lyon, QStringLiteral("Lyon"), std::nullopt);
    QTRY_VERIFY(!store_->isLoading());
    QVERIFY(!store_->errorMessage());
    QCOMPARE(ids(store_->stations()), std::vector<std::int64_t>{9});
}

}  // namespace daruvel

QTEST_GUILESS_MAIN(daruvel::StationStoreFeedTest)
#include "station_store_feed_test.moc"
