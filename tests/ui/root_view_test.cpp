/*
 * Loads the real QML window once over faked services, then drives it by properties and mouse
 * clicks and checks the app's store and the items shown. The window, the store and the fetch
 * counter are shared by all the tests, which Qt Test runs in the order declared. Some rely on
 * that: the single opening search is still the expected count when the fuel chips are tested, and
 * the tab left showing is the one where the chip is looked for.
 */
#include "location/fake_position_provider.hpp"
#include "ui/shell/daruvel_app.hpp"
#include "ui/style/symbol_icons.hpp"
#include "ui_fixture.hpp"

#include <QQmlApplicationEngine>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <filesystem>
#include <memory>

namespace daruvel {

using namespace std::chrono_literals;

namespace {

// The first visible item of that name, through the visual tree (which also holds the
// delegates that QObject::findChild does not reach).
QQuickItem* findVisibleItem(QQuickItem* root, const QString& objectName)
{
    // A hidden item ends the search of its whole branch, so a match on a tab that is not shown is
    // never returned.
    if (!root->isVisible()) return nullptr;
    if (root->objectName() == objectName) return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findVisibleItem(child, objectName)) return found;
    }
    return nullptr;
}

}  // namespace

// The app's window as QML builds it, over a feed that counts its calls, no device position
// and a short position wait.
class RootViewTest : public QObject {
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip the tests below, so they can use `app_` and `window_`
    // without checking them.
    void initTestCase()
    {
        QVERIFY(directory_.isValid());
        app_ = std::make_unique<DaruvelApp>(
            DaruvelApp::Services{.configDirectory = directory_.path().toStdString(),
                                 .positions = std::make_unique<test::FakePositionProvider>(
                                     PositionProvider::AuthorizationStatus::denied),
                                 .fetch =
                                     [calls = fetches_](const StationQuery&, std::stop_token) {
                                         // The lambda holds its own share of the counter, which
                                         // therefore lives as long as the callback. It is atomic
                                         // so that a fetch on another thread can raise it while a
                                         // test reads it.
                                         ++*calls;
                                         return FuelAPI::Result(std::vector<Station>{});
                                     },
                                 .positionCheckInterval = 1ms,
                                 .favoritesFetch =
                                     [](std::vector<std::int64_t>, std::stop_token) {
                                         return FuelAPI::Result(std::vector<Station>{});
                                     }});
        // Must come before the window is loaded, so that the QML finds the app's objects.
        app_->registerForQml();
        window_ = testing::loadAppWindow(engine_);
        // A QML file that fails to load leaves no root object.
        QCOMPARE(engine_.rootObjects().size(), 1);
        QVERIFY(window_ != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }

    // Goes from the tab bar to its group, to each button, to the action behind it, so it checks
    // what the buttons are bound to and not only how many there are.
    void tabsShowInOrderFromTheFirst()
    {
        auto* tabBar = window_->findChild<QQuickItem*>(QStringLiteral("tabBar"));
        QVERIFY(tabBar != nullptr);
        QCOMPARE(tabBar->property("currentIndex").toInt(), 0);
        const QList<QPair<QString, QString>> expected{{"Carte", "map"},
                                                      {"Liste", "list.bullet"},
                                                      {"Trajet", "car.fill"},
                                                      {"Favoris", "star"},
                                                      {"Réglages", "gearshape"}};
        QCOMPARE(tabBar->property("count").toInt(), expected.size());
        // Its buttons, in their order, each showing a tab's action.
        const QQmlListReference buttons(tabBar->property("tabGroup").value<QObject*>(), "buttons");
        QCOMPARE(buttons.count(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const QObject* tab = buttons.at(i)->property("action").value<QObject*>();
            QVERIFY(tab != nullptr);
            QCOMPARE(tab->property("text").toString(), expected[i].first);
            QCOMPARE(tab->property("symbol").toString(), expected[i].second);
            // Drawn with the theme's icon of that symbol.
            QCOMPARE(QQmlProperty::read(tab, QStringLiteral("icon.name")).toString(),
                     themeIconName(expected[i].second));
        }
    }

    void switchingTabsStartsNoSecondSearch()
    {
        QTRY_VERIFY(app_->startup().searchStarted());
        // The search having started does not mean the fetch has been called yet, hence a second
        // wait.
        QTRY_COMPARE(fetches_->load(), 1);
        // With the position denied, the opening search falls back to Paris.
        QCOMPARE(app_->store().searchedPlaceName(), QStringLiteral("Paris"));
        auto* tabBar = window_->findChild<QQuickItem*>(QStringLiteral("tabBar"));
        // Visits every other tab and ends on the first, which the chip test below needs to be
        // visible.
        for (int tab : {1, 2, 3, 0}) {
            tabBar->setProperty("currentIndex", tab);
            // Lets the event loop run, so that a search set off by the switch has a chance to be
            // counted.
            QTest::qWait(10);
        }
        QCOMPARE(fetches_->load(), 1);
    }

    void fuelChipsWriteTheStoreFuel()
    {
        auto* chip = findVisibleItem(window_->contentItem(), QStringLiteral("fuelChip_sp98"));
        QVERIFY(chip != nullptr);
        QSignalSpy filtersChanged(&app_->store(), &StationStore::filtersChanged);
        // The centre is worked out again at each tap, so the click still lands if the chip has
        // moved since the last one.
        const auto tap = [&] {
            const QPointF centre = chip->mapToScene({chip->width() / 2, chip->height() / 2});
            QTest::mouseClick(window_, Qt::LeftButton, {}, centre.toPoint());
        };

        tap();
        QCOMPARE(app_->store().filters().fuel, FuelType::sp98);
        QCOMPARE(filtersChanged.count(), 1);
        // The 1 is the opening search, carried over from the earlier tests.
        QCOMPARE(fetches_->load(), 1);  // a new fuel re-derives, it does not reload

        tap();  // the chosen chip sets the same fuel again
        QCOMPARE(app_->store().filters().fuel, FuelType::sp98);
        // The signal is sent even when the value is the same, so its receivers cannot take it as
        // proof of a change.
        QCOMPARE(filtersChanged.count(), 2);
    }

    // A save that fails is told over whatever tab is shown.
    void aFailedSaveIsToldOverTheTabs()
    {
        auto* notice = window_->findChild<QObject*>(QStringLiteral("settingsNotice"));
        QVERIFY(notice != nullptr);
        QVERIFY(!notice->property("visible").toBool());
        // A lock file that cannot be opened stops every save.
        const auto lock = std::filesystem::path(directory_.path().toStdString()) /
                          std::string(DefaultsStore::lockFileName);
        // Any file at that path has to go first, as a directory cannot be created over it. The
        // inner directory keeps the path from being cleared by a plain remove, which fails on a
        // directory that is not empty.
        std::filesystem::remove(lock);
        std::filesystem::create_directories(lock / "blocker");

        app_->store().setTankLiters(60);
        // The notice may show only after the setter has returned, so it is waited for.
        QTRY_VERIFY(notice->property("visible").toBool());
        QVERIFY(notice->property("text").toString().startsWith(
            QStringLiteral("Réglage non enregistré")));
        // The new value stays in use although it was not saved.
        QCOMPARE(app_->store().tankLiters(), 60.0);
        // Clears the obstacle, so that later saves of the shared app can work again.
        std::filesystem::remove_all(lock);
    }

    void noDemoMarkOnARealFeed()
    {
        auto* mark = window_->findChild<QQuickItem*>(QStringLiteral("demoMark"));
        // Found by name whether shown or not, which tells a hidden mark from one that does not
        // exist; findVisibleItem would return null for both.
        QVERIFY(mark != nullptr);
        QVERIFY(!mark->isVisible());
    }

private:
    QTemporaryDir directory_;
    std::shared_ptr<std::atomic<int>> fetches_ = std::make_shared<std::atomic<int>>(0);
    std::unique_ptr<DaruvelApp> app_;
    // Declared after `app_` so that it is destroyed before it: the QML objects go while the app
    // they are bound to still exists. The folder, declared first, is removed last.
    QQmlApplicationEngine engine_;
    QQuickWindow* window_ = nullptr;
};

}  // namespace daruvel

// A real window needs a GUI application, which this macro creates and the guiless one does not.
QTEST_MAIN(daruvel::RootViewTest)
#include "root_view_test.moc"
