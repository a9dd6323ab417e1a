#include "app_window.hpp"
#include "emulator/dataset.hpp"
#include "emulator/feed_emulator.hpp"
#include "places/address_geocoder.hpp"
#include "user_input.hpp"

#include <QQuickItem>
#include <QtTest>
#include <memory>

namespace daruvel {

using namespace std::chrono_literals;
using namespace testing;

// The place search sheet over the address search's stand-in, as a user meets it: it says it is
// searching, then shows what it found, "Aucun résultat", or why the search failed with
// "Réessayer"; never an empty list that stays.
class PlaceSearchSheetTest : public QObject {
    Q_OBJECT

    // The first two address searches are refused, the second after the pause a 429 asks for:
    // the first text typed finds the service saturated. Each answer takes a moment to come.
    static FeedEmulatorOptions slowAndSaturated()
    {
        FeedEmulatorOptions options;
        options.latency = 400ms;
        options.geocoderRefusals = 2;
        return options;
    }
    std::unique_ptr<FeedEmulator> geocoder_ =
        FeedEmulator::start(std::make_shared<const Dataset>(Dataset::fromJson("[]").value()),
                            slowAndSaturated())
            .value();
    AppWindow app_{std::vector<Station>{}, {390, 844}, [this](DaruvelApp::Services& services) {
                       services.placeSearchOnline = [url = geocoder_->geocoderUrl()](const UserSettings&) {
                           auto geocoder = std::make_shared<const AddressGeocoder>(
                               GeocoderConfiguration{.baseUrl = url, .saturationPause = 10ms});
                           return [geocoder](std::string_view text, std::stop_token stop) {
                               return geocoder->search(text, std::move(stop));
                           };
                       };
                   }};

    QQuickWindow* window() { return app_.window(); }

    // The map's place search, its field holding `text` as typed over what it held.
    [[nodiscard]] bool typeInTheSheet(const QString& text)
    {
        if (!findVisibleItem(window(), QStringLiteral("placeField")) &&
            !tap(window(), waitForVisibleItem(window(), QStringLiteral("searchField"))))
            return false;
        QQuickItem* field = waitForVisibleItem(window(), QStringLiteral("placeField"));
        if (!field || !tap(window(), field)) return false;
        pressKey(window(), Qt::Key_A, Qt::ControlModifier);
        pressKey(window(), Qt::Key_Backspace);
        typeText(window(), text);
        return true;
    }

    // The address search's failure as the sheet says it; empty while it says none.
    QString failureShown()
    {
        const QQuickItem* failure = findVisibleItem(window(), QStringLiteral("addressFailure"));
        return failure ? failure->property("text").toString() : QString();
    }

private slots:
    void initTestCase() { QVERIFY(app_.started()); }

    // First, while the service is still saturated.
    void aFailureSaysWhyAndRetrySearchesAgain()
    {
        QVERIFY(typeInTheSheet(QStringLiteral("9 bd chevalier")));
        QVERIFY(waitForVisibleText(window(), QString::fromUtf8("Recherche d'adresses…")));
        QTRY_COMPARE(failureShown(), QString::fromUtf8("service d'adresses saturé, réessayez"));
        QVERIFY(!findVisibleText(window(), QString::fromUtf8("Recherche d'adresses…")));

        QQuickItem* retry = waitForVisibleItem(window(), QStringLiteral("retryButton"));
        QVERIFY(retry && tap(window(), retry));
        QVERIFY(waitForVisibleText(window(), QString::fromUtf8("Recherche d'adresses…")));
        QVERIFY(waitForVisibleText(window(), QStringLiteral("9 Boulevard Chevalier")));
        QTRY_VERIFY(!findVisibleText(window(), QString::fromUtf8("Recherche d'adresses…")));
        QVERIFY(failureShown().isEmpty());
    }

    // An empty list is never the answer: the search says it is under way from the first key,
    // and "Aucun résultat" once neither the towns nor the addresses have anything.
    void aTextNothingMatchesSaysSo()
    {
        QVERIFY(typeInTheSheet(QStringLiteral("zzqxw")));
        QVERIFY(waitForFrame(window()));
        QVERIFY(findVisibleText(window(), QString::fromUtf8("Recherche d'adresses…")));
        QVERIFY(waitForVisibleText(window(), QString::fromUtf8("Aucun résultat")));
        QVERIFY(!findVisibleText(window(), QString::fromUtf8("Recherche d'adresses…")));
        QVERIFY(failureShown().isEmpty());
    }

    // The offline towns know the arrondissements, at once; choosing one searches there.
    void anArrondissementIsFoundAndChosen()
    {
        QVERIFY(typeInTheSheet(QStringLiteral("lyon 3")));
        QQuickItem* found = waitForVisibleItem(window(), "title", QStringLiteral("Lyon 3e Arrondissement"));
        QVERIFY(found != nullptr);
        QVERIFY(!findVisibleText(window(), QString::fromUtf8("Aucun résultat")));
        QVERIFY(tap(window(), found));
        QTRY_COMPARE(app_.app().store().searchedPlaceName(),
                     std::optional(QStringLiteral("Lyon 3e Arrondissement")));
        QVERIFY(waitForPopupsClosed(window()));
    }
};

}  // namespace daruvel

QTEST_MAIN(daruvel::PlaceSearchSheetTest)
#include "place_search_sheet_test.moc"
