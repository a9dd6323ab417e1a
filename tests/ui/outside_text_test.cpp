#include "app_window.hpp"
#include "ui/shell/daruvel_app.hpp"
#include "user_input.hpp"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

namespace daruvel {

using testing::paris;

namespace {

// Markup a feed or a geocoder could send: rich text would draw a huge red word and fetch the
// image from the given host.
constexpr char markup[] =
    R"(<font color="red" size="7">ROUGE</font><img src="http://127.0.0.1:1/svc.png">)";

std::string hostile(const char* before)
{
    return std::string(before) + markup;
}

Station hostileStation()
{
    Station station = testing::makeStation({.id = 1,
                                            .address = hostile("1 RUE "),
                                            .city = hostile("PARIS "),
                                            .postalCode = "75002",
                                            .gazole = 1.70});
    station.services = {hostile("Boutique "), "Wifi"};
    station.schedule = WeekSchedule({{1, hostile("Lundi "), false, {{8 * 60, 20 * 60}}}});
    // The app runs on the system clock.
    station.prices.set({FuelType::gazole, 1.70, std::chrono::system_clock::now()});
    return station;
}

// Every visible text item under `root` that shows the markup's word.
void collectOutsideTexts(QQuickItem* root, QList<QQuickItem*>& found)
{
    if (!root->isVisible()) return;
    if (root->inherits("QQuickText") &&
        root->property("text").toString().contains(QStringLiteral("rouge"), Qt::CaseInsensitive))
        found.append(root);
    for (QQuickItem* child : root->childItems()) collectOutsideTexts(child, found);
}

}  // namespace

// Texts from the feed and the geocoder, on every screen that shows them, are drawn as plain
// text: the markup shows as typed, nothing is fetched.
class OutsideTextTest : public QObject {
    Q_OBJECT

    // Every text showing the markup is plain text; at least `atLeast` of them show.
    void expectPlainTexts(const char* screen, int atLeast)
    {
        QList<QQuickItem*> found;
        QTRY_VERIFY2((found.clear(), collectOutsideTexts(window_->contentItem(), found),
                      found.size() >= atLeast),
                     screen);
        for (QQuickItem* text : found)
            QVERIFY2(text->property("textFormat").toInt() == Qt::PlainText,
                     qPrintable(QStringLiteral("%1: %2 \"%3\"")
                                    .arg(screen, text->objectName(),
                                         text->property("text").toString())));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(appWindow_.shown());
        window_ = appWindow_.window();
        QTRY_VERIFY(app().startup().searchStarted() && !app().store().isLoading());
        // A searched place named by the geocoder.
        app().store().search(paris, QString::fromStdString(hostile("Rue ")), std::nullopt);
        QTRY_VERIFY(!app().store().isLoading());
        app().favorites().toggle(1);
    }

    void mapAndItsDetailSheet()
    {
        expectPlainTexts("map", 1);
        app().screens().map()->select(1, true);
        expectPlainTexts("detail sheet", 4);
        QTest::keyClick(window_, Qt::Key_Escape);
        QVERIFY(testing::waitForPopupsClosed(window_));
    }

    void listAndThePushedDetail()
    {
        QVERIFY(testing::tapText(window_, QStringLiteral("Liste")));
        expectPlainTexts("list", 3);
        QVERIFY(testing::tap(window_, testing::waitForVisibleItem(window_, "address")));
        expectPlainTexts("pushed detail", 4);
        QVERIFY(testing::tap(window_, testing::waitForVisibleItem(window_, "backButton")));
    }

    void favourites()
    {
        QVERIFY(testing::tapText(window_, QStringLiteral("Favoris")));
        expectPlainTexts("favourites", 2);
    }

    void placeSearchSuggestions()
    {
        QVERIFY(testing::tapText(window_, QStringLiteral("Liste")));
        QVERIFY(testing::tap(window_, testing::waitForVisibleItem(window_, "placeSearchButton")));
        QVERIFY(testing::tap(window_, testing::waitForVisibleItem(window_, "placeField")));
        testing::typeText(window_, QStringLiteral("rue"));
        expectPlainTexts("place search", 2);
        QTest::keyClick(window_, Qt::Key_Escape);
    }

private:
    DaruvelApp& app() { return appWindow_.app(); }

    testing::AppWindow appWindow_{
        std::vector{hostileStation()}, {390, 844}, [](DaruvelApp::Services& services) {
            services.placeSearchOnline = [](const UserSettings&) {
                return [](std::string_view, std::stop_token) -> AddressSearchResult {
                    return std::vector<PlaceSuggestion>{
                        {hostile("Rue "), hostile("75002 · "), {48.87, 2.33}}};
                };
            };
        }};
    QQuickWindow* window_ = nullptr;
};

}  // namespace daruvel

QTEST_MAIN(daruvel::OutsideTextTest)
#include "outside_text_test.moc"
