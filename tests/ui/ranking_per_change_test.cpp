#include "app_window.hpp"
#include "ui/shell/daruvel_app.hpp"

#include <QtTest>
#include <cstdint>

namespace daruvel {

using testing::AppWindow;
using testing::freshStationsNorth;

// The whole app, every screen and binding in place, ranks the stations once per change of
// what the ranking reads: however many texts, rows and markers show the result.
class RankingPerChangeTest : public QObject {
    Q_OBJECT

private slots:
    void everyScreenReadsOneRankingPerChange()
    {
        AppWindow app(freshStationsNorth(30));
        QVERIFY(app.started());
        QVERIFY(app.showTab(QStringLiteral("Liste")));
        StationStore& store = app.app().store();
        const VisibleStationsView& view = store.visible();

        std::uint64_t before = view.rankingCount();
        app.setFeed(freshStationsNorth(60));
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
