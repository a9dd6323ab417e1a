#include "app_window.hpp"
#include "user_input.hpp"

#include <QQuickItem>
#include <QtTest>

namespace daruvel {

using testing::AppWindow;
using testing::freshStationsNorth;

// The list keeps its rows' delegates from one load to the next: a refresh of the same
// stations leaves it where it was scrolled and its row picked, other stations show from the
// top with none picked.
class ListScrollTest : public QObject {
    Q_OBJECT

private slots:
    void refreshKeepsThePlaceOtherStationsShowTheTop()
    {
        AppWindow app(freshStationsNorth(40));
        QVERIFY(app.started());
        QVERIFY(app.showTab(QStringLiteral("Liste")));
        QQuickItem* list = testing::waitForVisibleItem(app.window(), QStringLiteral("stationList"));
        QVERIFY(list != nullptr);
        QTRY_COMPARE(list->property("count").toInt(), 40);
        const auto top = [list] { return list->property("originY").toDouble(); };
        const auto scrolled = [list] { return list->property("contentY").toDouble(); };
        list->setProperty("currentIndex", 2);
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QTRY_VERIFY(scrolled() > top() + 100);
        const double place = scrolled();

        StationStore& store = app.app().store();
        store.reload();
        QTRY_VERIFY(!store.isLoading());
        QCOMPARE(scrolled(), place);
        QCOMPARE(list->property("currentIndex").toInt(), 2);

        app.setFeed(freshStationsNorth(40, 1000));
        store.reload();
        QTRY_VERIFY(!store.isLoading());
        QTRY_COMPARE(scrolled(), top());
        QCOMPARE(list->property("currentIndex").toInt(), -1);  // the next arrow picks the first
    }
};

}  // namespace daruvel

QTEST_MAIN(daruvel::ListScrollTest)
#include "list_scroll_test.moc"
