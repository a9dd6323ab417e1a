// One load of 2000 stations as the app's main thread takes it in: the store, every screen model
// and the QML bindings of the app's window. The window is loaded but never shown, so nothing is
// laid out or drawn: the figure is the main thread's work beside drawing. Each iteration loads
// the other of two sets of 2000 stations (different ids), so every load replaces what the
// screens show, as a new search does. Reports the main thread's CPU time from the start of the
// load to the moment it is shown, and how many times the store ranked the stations.

#include "location/fixed_position_provider.hpp"
#include "support/station_generator.hpp"
#include "ui/shell/daruvel_app.hpp"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

namespace daruvel {
namespace {

const Coordinate paris{48.8566, 2.3522};
constexpr std::size_t stationCount = 2000;
constexpr std::int64_t otherIds = 1'000'000;

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Two loads' worth of stations around Paris, priced on the app's clock; the second set with
// other ids.
std::vector<std::vector<Station>> twoLoads()
{
    const auto now = std::chrono::system_clock::now();
    std::vector<std::vector<Station>> loads{testing::generateStations(1, stationCount, paris, now),
                                            testing::generateStations(2, stationCount, paris, now)};
    for (Station& station : loads[1]) station.id += otherIds;
    return loads;
}

// Runs the event loop until the store is done loading.
void waitForLoad(const StationStore& store)
{
    QEventLoop loop;
    QObject::connect(&store, &StationStore::isLoadingChanged, &loop, [&] {
        if (!store.isLoading()) loop.quit();
    });
    if (store.isLoading()) loop.exec();
}

void OneLoad(benchmark::State& state)
{
    const auto loads = std::make_shared<const std::vector<std::vector<Station>>>(twoLoads());
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    QTemporaryDir directory;
    DaruvelApp::Services services{
        .configDirectory = directory.path().toStdString(),
        .positions = std::make_unique<FixedPositionProvider>(paris),
        .fetch = [loads, next](const StationQuery&, std::stop_token) -> FuelAPI::Result {
            return (*loads)[next->fetch_add(1) % loads->size()];
        },
        .favoritesFetch = [](std::vector<std::int64_t>, std::stop_token) -> FuelAPI::Result {
            return std::vector<Station>{};
        }};
    DaruvelApp app(std::move(services));
    app.registerForQml();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QStringLiteral("visible"), false}});
    engine.load(QUrl(QStringLiteral("qrc:/qml/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        state.SkipWithError("the app's window did not load");
        return;
    }
    StationStore& store = app.store();
    // The first search starts once the position is in.
    while (!app.startup().searchStarted())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    waitForLoad(store);

    std::uint64_t rankings = 0;
    std::size_t visible = 0;
    for (auto _ : state) {
        const std::uint64_t rankingsBefore = store.visible().rankingCount();
        const double before = threadCpuMs();
        store.reload();
        waitForLoad(store);
        state.SetIterationTime((threadCpuMs() - before) / 1e3);
        rankings = store.visible().rankingCount() - rankingsBefore;
        visible = store.visible().ranked().stations.size();
    }
    state.counters["rankings"] = static_cast<double>(rankings);
    state.counters["visible"] = static_cast<double>(visible);
}

BENCHMARK(OneLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace daruvel

// The app's objects need the application object around them, and gone before it.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("DARUVEL_TILE_SERVER", "");
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
