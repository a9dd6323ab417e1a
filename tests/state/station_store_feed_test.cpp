// The store over the real feed client and the feed emulator on loopback HTTP.
#include "emulator/feed_emulator.hpp"
#include "feed/fuel_api.hpp"
#include "net/curl_transport.hpp"
#include "settings/defaults_store.hpp"
#include "settings/user_settings.hpp"
#include "state/station_store.hpp"
#include "store_fixtures.hpp"
#include "support/process_resources.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace daruvel {

using testing::ids;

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

// Stations 1…150 in central Paris (two pages), 9 in Lyon.
std::shared_ptr<const Dataset> twoPagesInParis()
{
    std::string json = "[";
    for (int id = 1; id <= 150; ++id)
        json += R"({"id": )" + std::to_string(id) +
                R"(, "geom": {"lon": 2.35222, "lat": 48.85661}, "gazole_prix": 1.799},)";
    json += R"({"id": 9999, "geom": {"lon": 4.8357, "lat": 45.764}, "gazole_prix": 1.699}])";
    return std::make_shared<const Dataset>(Dataset::fromJson(json).value());
}

// Each reading is two seconds after the last, from a year ago: every retry pause is over as
// soon as it starts, and no deadline handed to the transport is in the future.
class HurriedClock final : public Clock {
public:
    TimePoint now() const override
    {
        return TimePoint(-std::chrono::hours(24 * 365)) + std::chrono::seconds(2 * ++readings_);
    }

private:
    mutable std::atomic<std::int64_t> readings_{0};
};

}  // namespace

class StationStoreFeedTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadsTheStationsAroundTheSearch();
    void aNewSearchStopsAStalledOne();
    void faultsEndInTheMessageOrTheStationsTheyShould_data();
    void faultsEndInTheMessageOrTheStationsTheyShould();
    void aStormOfSearchesAppliesOnlyTheLast();

private:
    // The store over a client of an emulator of `served` with these faults, whose retry
    // pauses take no time and whose requests give up after `timeout` without data.
    void serve(std::vector<FaultRule> faults = {},
               std::shared_ptr<const Dataset> served = dataset(),
               std::chrono::milliseconds latency = {},
               std::chrono::milliseconds timeout = std::chrono::seconds(5));

    QTemporaryDir dir_;
    std::optional<DefaultsStore> defaults_;
    std::optional<SettingsFile> settings_;
    std::unique_ptr<FeedEmulator> emulator_;
    std::shared_ptr<CurlTransport> transport_;
    std::unique_ptr<FuelAPI> api_;
    std::unique_ptr<StationStore> store_;
};

void StationStoreFeedTest::init()
{
    QVERIFY(dir_.isValid());
    defaults_.emplace(dir_.path().toStdString());
    settings_.emplace(*defaults_);
}

void StationStoreFeedTest::cleanup()
{
    store_.reset();
    api_.reset();
    transport_.reset();
    emulator_.reset();
}

void StationStoreFeedTest::serve(std::vector<FaultRule> faults,
                                 std::shared_ptr<const Dataset> served,
                                 std::chrono::milliseconds latency,
                                 std::chrono::milliseconds timeout)
{
    FeedEmulatorOptions options;
    options.faults = std::move(faults);
    options.latency = latency;
    emulator_ = FeedEmulator::start(std::move(served), options).value();
    FeedConfiguration configuration;
    configuration.baseUrl = emulator_->recordsUrl();
    configuration.transport.timeout = timeout;
    transport_ = std::make_shared<CurlTransport>(configuration.transport);
    // The clock runs two seconds a reading: a deadline of its own would come within a search.
    api_ = std::make_unique<FuelAPI>(configuration.baseUrl, transport_,
                                     std::make_shared<HurriedClock>(), std::chrono::hours(24 * 730));
    store_ = std::make_unique<StationStore>(*settings_, StationStore::fetchFrom(*api_));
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

void StationStoreFeedTest::faultsEndInTheMessageOrTheStationsTheyShould_data()
{
    QTest::addColumn<QString>("fault");
    // On failure the start of the message; the Lyon station loaded before stays.
    QTest::addColumn<QString>("message");
    // On success, the stations that replace it.
    QTest::addColumn<int>("stations");

    const auto badStatus = [](int status) {
        return QStringLiteral(
                   "Le serveur des prix a répondu avec une erreur (%1). "
                   "Réessayez dans un instant.")
            .arg(status);
    };
    for (const int status : {400, 404, 429, 500, 502, 503})
        QTest::addRow("status %d", status)
            << QStringLiteral("status=%1").arg(status) << badStatus(status) << 0;
    const QString lost = QStringLiteral(
        "La connexion au serveur des prix a été interrompue. Réessayez dans un instant.");
    const QString unreadable = QStringLiteral("Réponse illisible du serveur des prix");
    QTest::newRow("stall") << "stall=3000"
                           << "Le serveur des prix ne répond pas. Réessayez dans un instant." << 0;
    QTest::newRow("close mid-body") << "close" << lost << 0;
    QTest::newRow("reset mid-body") << "reset" << lost << 0;
    QTest::newRow("truncated JSON") << "truncate" << unreadable << 0;
    QTest::newRow("not JSON") << "malformed" << unreadable << 0;
    QTest::newRow("wrong type") << "mistyped" << unreadable << 0;
    QTest::newRow("500 kB record") << "huge" << QString() << 150;
    QTest::newRow("20 MB record") << "huge=20000000"
                                  << "La requête au serveur des prix a échoué." << 0;
    QTest::newRow("total_count too large") << "total=5000" << QString() << 150;
    QTest::newRow("total_count too small") << "total=50" << QString() << 100;
    QTest::newRow("ids again on page 2") << "offset=100,repeat" << QString() << 100;
    QTest::newRow("no results, total_count 150") << "empty" << QString() << 0;
}

void StationStoreFeedTest::faultsEndInTheMessageOrTheStationsTheyShould()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QFETCH(int, stations);
    // Only the Paris queries meet the fault.
    const auto rule = "where=POINT(2.35222 48.85661)," + fault.toStdString();
    // A stall meets a short timeout; every other answer gets time enough on a loaded machine.
    const auto timeout = std::chrono::seconds(fault.startsWith("stall") ? 1 : 5);
    serve({parseFaultRule(rule).value()}, twoPagesInParis(), {}, timeout);
    store_->search(lyon, QStringLiteral("Lyon"), 5.0);
    QTRY_VERIFY(!store_->isLoading());
    QCOMPARE(ids(store_->stations()), std::vector<std::int64_t>{9999});
    const auto loadedBefore = store_->lastLoaded();

    store_->search(paris, QStringLiteral("Paris"), 5.0);
    // Three attempts, each ended by the timeout at worst: far more is a hang.
    QTRY_VERIFY_WITH_TIMEOUT(!store_->isLoading(), 60'000);
    if (message.isEmpty()) {
        QVERIFY2(!store_->errorMessage(), qPrintable(store_->errorMessage().value_or(QString())));
        QCOMPARE(store_->stations().size(), static_cast<std::size_t>(stations));
        QVERIFY(store_->lastLoaded() != loadedBefore);
    } else {
        QVERIFY(store_->errorMessage());
        QVERIFY2(store_->errorMessage()->startsWith(message), qPrintable(*store_->errorMessage()));
        QCOMPARE(ids(store_->stations()), std::vector<std::int64_t>{9999});
        QCOMPARE(store_->lastLoaded(), loadedBefore);
    }
}

void StationStoreFeedTest::aStormOfSearchesAppliesOnlyTheLast()
{
    constexpr int searches = 1000;
    const auto before = testing::ProcessResources::now();
    // Queries around Paris are held at the feed until they are given up; Lyon's are answered.
    serve({parseFaultRule("where=POINT(2.35222 ,stall=60000").value()}, dataset(),
          std::chrono::milliseconds(5));
    QSignalSpy applied(store_.get(), &StationStore::stationsChanged);
    QSignalSpy loading(store_.get(), &StationStore::isLoadingChanged);

    // Most loads are stopped before their worker starts; every tenth is stopped while its
    // request waits at the feed.
    const auto started = std::chrono::steady_clock::now();
    for (int i = 1; i < searches; ++i) {
        const auto requests = emulator_->requestCount();
        store_->search({paris.latitude + i * 1e-5, paris.longitude}, QStringLiteral("Paris"),
                       std::nullopt);
        const QDeadlineTimer patience(5000);
        while (i % 10 == 0 && emulator_->requestCount() == requests && !patience.hasExpired())
            QTest::qWait(1);
        QCoreApplication::processEvents();
    }
    store_->search(lyon, QStringLiteral("Lyon"), std::nullopt);
    QTRY_VERIFY_WITH_TIMEOUT(!store_->isLoading(), 30'000);
    const auto settled = std::chrono::steady_clock::now() - started;

    QCOMPARE(applied.count(), 1);
    QCOMPARE(ids(store_->stations()), std::vector<std::int64_t>{9});
    QVERIFY(!store_->errorMessage());
    QCOMPARE(loading.count(), searches + 1);  // each search starts loading; only the last ends it
    QTRY_COMPARE(transport_->transfersInFlight(), std::size_t{0});
    const auto requests = emulator_->requestCount();

    // The store waits for its workers, the client closes its connections and the emulator
    // ends their threads: nothing of the storm is left.
    cleanup();
    const auto after = testing::settledResources(before);
    QCOMPARE(after.threads, before.threads);
    QCOMPARE(after.descriptors, before.descriptors);
    qInfo("storm: %d searches settled in %lld ms; %lld requests reached the feed", searches,
          static_cast<long long>(
              std::chrono::duration_cast<std::chrono::milliseconds>(settled).count()),
          static_cast<long long>(requests));
}

}  // namespace daruvel

QTEST_GUILESS_MAIN(daruvel::StationStoreFeedTest)
#include "station_store_feed_test.moc"
