#include "location/fixed_position_provider.hpp"
#include "ui/app_options.hpp"
#include "ui/daruvel_app.hpp"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace daruvel {

using namespace std::chrono_literals;

namespace {

constexpr Coordinate paris{48.8566, 2.3522};

Station station(std::int64_t id, double kmNorth, double gazole, bool is24h = false)
{
    Station s;
    s.id = id;
    s.latitude = paris.latitude + kmNorth / 111.2;
    s.longitude = paris.longitude;
    s.address = "1 AVENUE DES CHAMPS";
    s.city = "PARIS";
    s.postalCode = "75008";
    s.is24h = is24h;
    s.isHighway = is24h;
    s.prices.set({FuelType::gazole, gazole, std::chrono::system_clock::now() - 1h});
    return s;
}

QQuickItem* findVisibleItem(QQuickItem* root, const QString& objectName)
{
    if (!root->isVisible()) return nullptr;
    if (root->objectName() == objectName) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findVisibleItem(child, objectName)) return found;
    return nullptr;
}

}  // namespace

// The app's window over three stations around the device in Paris: what the map, the
// station detail and the filters sheet show, and what their controls do.
class MapScreensQuickTest : public QObject {
    Q_OBJECT

    QQuickItem* item(const QString& name)
    {
        QQuickItem* found = nullptr;
        // Popups draw in the window's overlay, which sits in the content item's tree.
        [[maybe_unused]] const bool appeared = QTest::qWaitFor(
            [&] { return (found = findVisibleItem(window_->contentItem(), name)) != nullptr; },
            2000);
        return found;
    }

    // A property of the named item, or a note that the item never showed.
    QVariant read(const QString& name, const char* property)
    {
        QQuickItem* found = item(name);
        return found ? found->property(property) : QVariant(QStringLiteral("<no %1>").arg(name));
    }

    // Whether the crown of a marker shows.
    bool crowned(const QString& marker)
    {
        QQuickItem* found = item(marker);
        auto* crown = found ? found->findChild<QQuickItem*>(QStringLiteral("crown")) : nullptr;
        return crown && crown->isVisible();
    }

    // Waits until the sheet of that name has slid fully in.
    bool sheetOpened(const char* name)
    {
        QObject* sheet = engine_.rootObjects().first()->findChild<QObject*>(name);
        return sheet && QTest::qWaitFor([sheet] { return sheet->property("opened").toBool(); });
    }

    void click(QQuickItem* target)
    {
        QVERIFY(target != nullptr);
        const QPointF center = target->mapToScene({target->width() / 2, target->height() / 2});
        QTest::mouseClick(window_, Qt::LeftButton, {}, center.toPoint());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(directory_.isValid());
        DaruvelApp::Services services;
        services.configDirectory = directory_.path().toStdString();
        services.positions = std::make_unique<FixedPositionProvider>(paris);
        services.fetch = [](double, double, double, std::stop_token) {
            return FuelAPI::Result(std::vector<Station>{station(1, 1, 1.70, true),
                                                        station(2, 2, 1.90), station(3, -1, 1.70)});
        };
        services.positionCheckInterval = 1ms;
        app_ = std::make_unique<DaruvelApp>(std::move(services));
        app_->registerForQml();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        const QSize size = AppOptions{}.windowSize;
        engine_.setInitialProperties(
            {{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}});
        engine_.load(QUrl(QStringLiteral("qrc:/qml/Main.qml")));
        QCOMPARE(engine_.rootObjects().size(), 1);
        window_ = qobject_cast<QQuickWindow*>(engine_.rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        QTRY_VERIFY(app_->startup().searchStarted() && !app_->store().isLoading());
    }

    void mapShowsMarkersCrownsAndTheSpread()
    {
        QCOMPARE(read("placeText", "text").toString(), QStringLiteral("Autour de moi"));
        QCOMPARE(read("filterBadge", "visible").toBool(), true);
        QVERIFY(item("marker_2") != nullptr);
        QVERIFY(crowned("marker_1") && crowned("marker_3") && !crowned("marker_2"));
        QCOMPARE(read("stationCount", "text").toString(), QStringLiteral("3"));
        QCOMPARE(read("minPill", "value").toString(), QString::fromUtf8("1,700 €"));
        QVERIFY(item("searchCircle") != nullptr);
        QVERIFY(!findVisibleItem(window_->contentItem(), "searchHereButton"));
    }

    void markerTapOpensTheDetailSheet()
    {
        click(item("marker_1"));
        QVERIFY(sheetOpened("detailSheet"));
        QCOMPARE(read("detailAddress", "text").toString(), QStringLiteral("1 Avenue Des Champs"));
        QVERIFY(item("badge_24/24") && item("badge_Autoroute") && item("badge_Ouvert"));
        QCOMPARE(read("detailTitle", "text").toString(), QStringLiteral("Paris"));

        click(item("favoriteButton"));
        QVERIFY(app_->favorites().contains(1));
        QTest::keyClick(window_, Qt::Key_Escape);
        QTRY_VERIFY(!app_->screens().map()->hasSelection());
    }

    void filtersSheetAppliesItsDraft()
    {
        click(item("filtersButton"));
        QVERIFY(sheetOpened("filtersSheet"));
        QCOMPARE(read("servicesSection", "header").toString(),
                 QStringLiteral("Services requis (0)"));
        QCOMPARE(read("radiusText", "text").toString(),
                 QStringLiteral("Rayon de recherche : **10 km**"));

        click(item("fuelSegment_3"));
        click(item("applyButton"));
        QTRY_COMPARE(app_->store().filters().fuel, FuelType::sp98);
        QVERIFY(!app_->store().isLoading());  // same radius: no reload
        QTRY_COMPARE(item("statusNoStation") != nullptr, true);
    }

private:
    QTemporaryDir directory_;
    std::unique_ptr<DaruvelApp> app_;
    QQmlApplicationEngine engine_;
    QQuickWindow* window_ = nullptr;
};

}  // namespace daruvel

QTEST_MAIN(daruvel::MapScreensQuickTest)
#include "map_screens_quick_test.moc"
