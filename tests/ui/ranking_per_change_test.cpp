#include "app_window.hpp"
#include "ui/shell/daruvel_app.hpp"

#include <QtTest>
#include <cstdint>

namespace daruvel {

using testing::AppWindow;
using testing::freshStation;

namespace {

// `count` priced stations north of the device, 100 m apart.
std::vector<Station> stationsNorth(int count)
{
    std::vector<Station> stations;
    for (int i = 0; i < count; ++i)
        stations.push_back(freshStation({.id = i + 1,
                                         .address = "1 RUE DE LA PAIX",
                                         .city = "PARIS",
                                         .postalCode = "75002",
                                         .gazole = 1.70 + 0.01 * (i % 20),
                                         .kmNorth = 0.1 * (i + 1)}));
    return stations;
}

}  // namespace

// The whole app, every screen and binding in place, ranks the stations once per change of
// what the ranking reads: however many texts, rows and markers show the result.
class RankingPerChangeTest : public QObject {
    Q_OBJECT

private slots:
    void everyScreenReadsOneRankingPerChange()
    {
        AppWindow app(stationsNorth(30));
        QVERIFY(app.started());
        QVERIFY(app.showTab(QStringLiteral("Liste")));
        StationStore& store = app.app().store();
        const VisibleStationsView& view = store.visible();

        std::uint64_t before = view.rankingCount();
        app.setFeed(stationsNorth(60));
        store.reload();
        QTRY_VERIFY(!store.isLoading());
        QCOMPARE(app.app().screens().map()->stationCount(), 60);
        QCOMPARE(app.app().stationList().rows()->rowCount(), 60);
        QCOMPARE(view.rankingCount() - before, std::uint64_t{1});

        before = view.rankingCount();
        app.app().stationList().setSortIndex(1);  // by distance
        QCOMPARE(app.app().stationList().rows()->stationId(0), std::int64_t{1});
        QCOMPARE(view.rankingCount() - before, std::uint64_t{1});
    }
};

}  // namespace daruvel

QTEST_MAIN(daruvel::RankingPerChangeTest)
#include "ranking_per_change_test.moc"
