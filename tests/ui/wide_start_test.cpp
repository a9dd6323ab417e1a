#include "app_window.hpp"
#include "user_input.hpp"

#include <QAccessible>
#include <QQuickItem>
#include <QtTest>

namespace daruvel {

using testing::AppWindow;
using testing::freshStationsNorth;

// A window wide from its start: the sidebar's tabs are made with it, and the current one is
// marked from the first frame on, for the eye and for a screen reader.
class WideStartTest : public QObject {
    Q_OBJECT

private slots:
    void theSidebarMarksTheTabFromTheStart()
    {
        QAccessible::setActive(true);
        AppWindow app(freshStationsNorth(10), {1280, 800});
        QVERIFY(app.started());
        QQuickItem* sidebar = testing::waitForVisibleItem(app.window(), QStringLiteral("tabSidebar"));
        QVERIFY(sidebar != nullptr);
        const QList<QQuickItem*> tabs = testing::visibleButtonsUnder(sidebar);
        QCOMPARE(tabs.size(), 5);
        const auto marked = [&] {
            QStringList names;
            for (QQuickItem* tab : tabs) {
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(tab);
                if (accessible && accessible->state().selected)
                    names << tab->property("text").toString();
            }
            return names;
        };
        QTRY_COMPARE(marked(), QStringList{QStringLiteral("Carte")});
        QVERIFY(testing::tap(app.window(), tabs[3]));
        QTRY_COMPARE(marked(), QStringList{QStringLiteral("Favoris")});
    }
};

}  // namespace daruvel

QTEST_MAIN(daruvel::WideStartTest)
#include "wide_start_test.moc"
