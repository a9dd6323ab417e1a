/*
 * Checks what the detail of one station shows and sends out: its badges, prices, hours, links and
 * share text. Free functions such as shareText() and openPreferringApp() are tested directly, the
 * rest through Detail, which loads a list of stations into a store and then builds the model on
 * it. Averages and later names come from that store, while the station shown is passed in
 * separately and need not be listed. The clock is fixed, so ages and open or closed badges do not
 * depend on the time of the run.
 */
#include "ui/detail/coordinate_text.hpp"
#include "ui/detail/station_detail_model.hpp"
#include "ui/detail/station_links.hpp"
#include "ui/style/palette.hpp"
#include "ui_fixture.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

namespace daruvel {

using namespace std::chrono;
using testing::fixedNow;
using testing::pricedStation;
using testing::RecordingOpener;
using testing::UiFixture;

namespace {

// Unwraps the badges in the order the model gives them, so callers can test both their presence
// and their place.
QStringList badgeTexts(const StationDetailModel& model)
{
    QStringList texts;
    for (const QVariant& badge : model.badges()) texts.append(badge.value<DetailBadge>().text);
    return texts;
}

// Open Monday to Sunday from 08:00 to 09:00 only.
WeekSchedule morningSchedule()
{
    // Opening times are minutes since midnight, here 480 to 540, which the hours rows show as
    // 08h00 – 09h00.
    std::vector<DaySchedule> days;
    for (std::int64_t day = 1; day <= 7; ++day)
        days.push_back({day, "Jour " + std::to_string(day), false, {{8 * 60, 9 * 60}}});
    return WeekSchedule(std::move(days));
}

}  // namespace

class StationDetailTest : public QObject {
    Q_OBJECT

    struct Detail {
        // The order of these members matters: they are destroyed in reverse, so the model goes
        // before the opener and the store it was given.
        UiFixture fixture;
        RecordingOpener opener;
        std::unique_ptr<StationDetailModel> model;

        // The list is loaded before the model is built, so the averages are there from the start.
        // With the default empty list there is no average to compare with.
        explicit Detail(Station station, std::vector<Station> listed = {})
        {
            QVERIFY(fixture.load(std::move(listed)));
            model = std::make_unique<StationDetailModel>(std::move(station), fixture.store(),
                                                         fixture.favorites(), opener,
                                                         ExternalHosts{}, fixedNow);
        }
    };

private slots:
    void coordinatesAreTheShortestRoundTripDecimal_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 2.0 << "2.0";
        // Below 0.0001 the text turns to an exponent of at least two digits; 0.0001 itself, two
        // rows down, is still written out.
        QTest::newRow("tiny") << 0.00005 << "5e-05";
        QTest::newRow("negative tiny") << -0.000012 << "-1.2e-05";
        QTest::newRow("smallest fixed") << 0.0001 << "0.0001";
        QTest::newRow("plain") << 48.8566 << "48.8566";
        QTest::newRow("negative") << -1.5536 << "-1.5536";
        // The sum is not the double nearest to 0.3, so all seventeen digits are needed to read the
        // same value back.
        QTest::newRow("binary noise kept") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("hundreds") << 120.0 << "120.0";
    }
    void coordinatesAreTheShortestRoundTripDecimal()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(shortestDecimal(value)), text);
    }

    void linksCarryTheCoordinates()
    {
        // The longitude is picked to need an exponent, which shows that the links spell numbers as
        // shortestDecimal() does. Latitude comes first in each of them.
        Station station = pricedStation(1, 48.8566, 0.00005, 1.8);
        const ExternalHosts hosts;
        QCOMPARE(googleMapsLinks(station, hosts),
                 (AppLinks{"comgooglemaps://?daddr=48.8566,5e-05&directionsmode=driving",
                           "https://www.google.com/maps/dir/?api=1&destination=48.8566,5e-05"}));
        QCOMPARE(wazeLinks(station, hosts),
                 (AppLinks{"waze://?ll=48.8566,5e-05&navigate=yes",
                           "https://www.waze.com/ul?ll=48.8566,5e-05&navigate=yes"}));
        QCOMPARE(plansLinks(station, hosts).app, std::string("geo:48.8566,5e-05?q=48.8566,5e-05"));
    }

    void shareTextIsExact()
    {
        // Only gazole has a price on this station. For SP98 the fuel and price are left out but
        // the spaces around them stay, hence the two spaces before the dash.
        Station station = pricedStation(1, 48.8566, 0.00005, 1.859);
        QCOMPARE(QString::fromStdString(shareText(station, FuelType::gazole, ExternalHosts{})),
                 QString::fromUtf8("⛽️ Gazole à 1,859 € – 12 Rue De La Paix, 75002 Paris\n"
                                   "https://maps.apple.com/?ll=48.8566,5e-05&q=Station"));
        QCOMPARE(QString::fromStdString(shareText(station, FuelType::sp98, ExternalHosts{})),
                 QString::fromUtf8("⛽️  – 12 Rue De La Paix, 75002 Paris\n"
                                   "https://maps.apple.com/?ll=48.8566,5e-05&q=Station"));
        // The feed's controls never reach the clipboard, and its line breaks keep two lines.
        station.address = "12 RUE\r\nDE LA\x1b]0;x\x07 PAIX\u202e";
        // The carriage return and line feed together become one space. The escape, bell and
        // direction controls vanish, but the printable characters between them stay, and the
        // capitalising of words turns the x into X.
        QCOMPARE(QString::fromStdString(shareText(station, FuelType::gazole, ExternalHosts{})),
                 QString::fromUtf8("⛽️ Gazole à 1,859 € – 12 Rue De La]0;X Paix, 75002 Paris\n"
                                   "https://maps.apple.com/?ll=48.8566,5e-05&q=Station"));
    }

    // The title and the share text name the station as OpenStreetMap does, with its licence at
    // the foot; without a name the detail reads as before.
    // A detail opened before the station's name came shows it once the store has it.
    void anOpenDetailTakesTheNameTheStoreLearns()
    {
        const Station unnamed = pricedStation(1, 48.8566, 0.00005, 1.859);
        // The station is also in the list, so that the second load brings the same id back, this
        // time with a brand.
        Detail detail(unnamed, {unnamed});
        QSignalSpy changed(detail.model.get(), &StationDetailModel::changed);
        // With neither brand nor name, the city serves as the title.
        QCOMPARE(detail.model->title(), QStringLiteral("Paris"));
        Station named = unnamed;
        named.brand = "BP";
        QVERIFY(detail.fixture.load({named}));
        QCOMPARE(detail.model->title(), QStringLiteral("BP"));
        // The signal is checked as well as the text, since a view already on screen reads the
        // title again only when told to.
        QVERIFY(!changed.isEmpty());
    }

    void namesComeFromOpenStreetMapWithItsAttribution()
    {
        Station named = pricedStation(1, 48.8566, 0.00005, 1.859);
        named.brand = "TotalEnergies";
        named.name = "Relais de la Paix";
        Detail withName(named);
        // Brand and name are joined because the name does not repeat the brand. The address keeps
        // its own line and is not replaced by the title.
        QCOMPARE(withName.model->title(), QString::fromUtf8("TotalEnergies · Relais de la Paix"));
        QCOMPARE(withName.model->address(), QStringLiteral("12 Rue De La Paix"));
        QVERIFY(withName.model->sourceText().endsWith(
            QString::fromUtf8("Nom : © les contributeurs d'OpenStreetMap, ODbL")));
        // The title goes between the price and the address, and the address is still given in
        // full.
        QCOMPARE(QString::fromStdString(shareText(named, FuelType::gazole, ExternalHosts{})),
                 QString::fromUtf8("⛽️ Gazole à 1,859 € – TotalEnergies · Relais de la Paix, "
                                   "12 Rue De La Paix, 75002 Paris\n"
                                   "https://maps.apple.com/?ll=48.8566,5e-05&q=Station"));

        Detail withoutName(pricedStation(2, 48.8566, 0.00005, 1.859));
        QCOMPARE(withoutName.model->title(), QStringLiteral("Paris"));
        // The attribution belongs to the name, so a station without one must not credit a source
        // it does not use.
        QVERIFY(!withoutName.model->sourceText().contains(QStringLiteral("OpenStreetMap")));
    }

    void appLinkFirstThenTheWebLink()
    {
        RecordingOpener opener;
        openPreferringApp(opener, "comgooglemaps://?daddr=1.0,2.0", "https://www.google.com/x");
        // The opener accepts no scheme yet and records refused attempts too, so both links are
        // listed: the app's first, then the web one as the fallback.
        QCOMPARE(opener.opened,
                 (QStringList{"comgooglemaps://?daddr=1.0,2.0", "https://www.google.com/x"}));

        opener.opened.clear();
        // Once the app's scheme is accepted, the first attempt succeeds and the web link is not
        // tried.
        opener.acceptedSchemes.append("comgooglemaps");
        openPreferringApp(opener, "comgooglemaps://?daddr=1.0,2.0", "https://www.google.com/x");
        QCOMPARE(opener.opened, QStringList{"comgooglemaps://?daddr=1.0,2.0"});

        opener.opened.clear();
        // The app's scheme is still accepted here, yet nothing is opened: a web link that is not a
        // valid address stops the call before the first attempt.
        openPreferringApp(opener, "comgooglemaps://?daddr=1.0,2.0", "https://exa mple.com/%zz");
        QVERIFY(opener.opened.isEmpty());
    }

    void aMotorwayStationOpenDayAndNight()
    {
        Station station = pricedStation(7, 48.8566, 2.3522, 1.80);
        station.is24h = true;
        station.isHighway = true;
        station.schedule = morningSchedule();  // says closed at noon, and is not read
        Detail detail(station);
        // The round-the-clock flag outranks the schedule, so the last badge is Ouvert although the
        // morning hours are over, and no hours rows are given.
        QCOMPARE(badgeTexts(*detail.model), (QStringList{"0 m", "24/24", "Autoroute", "Ouvert"}));
        QVERIFY(detail.model->hours().isEmpty());
    }

    void theScheduleDecidesOpenClosedOrNothing()
    {
        Station station = pricedStation(7, 48.8566, 2.3522, 1.80);
        station.schedule = morningSchedule();
        Detail closed(station);
        QCOMPARE(badgeTexts(*closed.model).last(), QString::fromUtf8("Fermé"));
        // All seven days are listed, even while the station is closed.
        QCOMPARE(closed.model->hours().size(), 7);
        QCOMPARE(closed.model->hours().first().value<DayHoursRow>().hours,
                 QString::fromUtf8("08h00 – 09h00"));

        station.schedule = WeekSchedule({{1, "Lundi", false, {}}});  // no hours given: cannot tell
        Detail unknown(station);
        // Without opening times neither Ouvert nor Fermé is shown, which leaves a single badge;
        // the closed station above had one more.
        QCOMPARE(badgeTexts(*unknown.model).size(), 1);
    }

    void priceSectionAgainstTheListedAverage()
    {
        // Listed: 1.50 and 2.00, average 1.75 exactly.
        const std::vector<Station> listed{pricedStation(1, 48.86, 2.35, 1.50),
                                          pricedStation(2, 48.85, 2.35, 2.00)};
        // Station 9 is not in the list, so its own price does not move the average. 1.50, 1.75 and
        // 2.00 are exact in binary, so this is true equality and not a near miss: it counts as
        // green, with a plus sign and no saving.
        Detail atAverage(pricedStation(9, 48.8566, 2.3522, 1.75), listed);
        const StationDetailModel& model = *atAverage.model;
        QCOMPARE(model.priceHeader(), QString::fromUtf8("Gazole – votre plein"));
        QCOMPARE(model.priceText(), QString::fromUtf8("1,750 €"));
        QCOMPARE(model.deltaText(), QStringLiteral("+0,0 cts vs\u00A0moy."));
        QCOMPARE(model.deltaColor(), QColor::fromRgba(palette::green));
        QVERIFY(model.savingText().isEmpty());
        QCOMPARE(model.updatedText(), QString::fromUtf8("il y a 1\u00A0h"));

        Detail cheaper(pricedStation(9, 48.8566, 2.3522, 1.60), listed);
        // 1.60 is 0.15 under the average of 1.75, so 15.0 cents, written with a true minus sign.
        // On the default tank of 50 litres that saves 0.15 × 50 = 7.50 €.
        QCOMPARE(cheaper.model->deltaText(), QStringLiteral("\u221215,0 cts vs\u00A0moy."));
        QCOMPARE(cheaper.model->deltaColor(), QColor::fromRgba(palette::green));
        QCOMPARE(cheaper.model->savingText(), QString::fromUtf8("7,50\u00A0€"));

        Detail dearer(pricedStation(9, 48.8566, 2.3522, 1.90), listed);
        QCOMPARE(dearer.model->deltaColor(), QColor::fromRgba(palette::red));
        // A dearer station gives no saving text at all, not a negative amount.
        QVERIFY(dearer.model->savingText().isEmpty());

        Detail alone(pricedStation(9, 48.8566, 2.3522, 1.60));
        QVERIFY(alone.model->deltaText().isEmpty());
    }

    void tankLabelDropsTheFractionButNotTheAmount()
    {
        Detail detail(pricedStation(9, 48.8566, 2.3522, 2.0));
        // 45.9 litres at 2.00 € make 91.80 €. Computing from the 45 on the label would give 90.00
        // €, so the two must not share a truncated value.
        detail.fixture.store().setTankLiters(45.9);
        QCOMPARE(detail.model->tankLabel(), QStringLiteral("Plein de 45 L"));
        QCOMPARE(detail.model->tankValue(), QString::fromUtf8("91,80\u00A0€"));
    }

    void everyFuelShowsItsPriceAShortageOrADash()
    {
        Station station = pricedStation(9, 48.8566, 2.3522, 1.80);
        station.temporaryShortages = {FuelType::gazole, FuelType::e85};
        Detail detail(station);
        // There is one row for each fuel, in the order of the settings picker: 0 is Gazole, 1 is
        // SP95 and 4 is E85.
        const QVariantList rows = detail.model->fuelRows();
        QCOMPARE(rows.size(), 6);
        const auto gazole = rows[0].value<FuelPriceRow>();
        QCOMPARE(gazole.priceText, QString::fromUtf8("1,800 €"));
        QVERIFY(gazole.shortage);  // the price shows, and the shortage with it
        QVERIFY(gazole.selected);
        QVERIFY(detail.model->hasShortage());
        QVERIFY(rows[4].value<FuelPriceRow>().shortage);
        QVERIFY(!rows[1].value<FuelPriceRow>().shortage);
        // No price and no shortage leaves the text empty; the row carries no dash of its own.
        QVERIFY(rows[1].value<FuelPriceRow>().priceText.isEmpty());

        StationFilters filters;
        filters.fuel = FuelType::e85;
        detail.fixture.store().setFilters(filters);
        // hasShortage() follows the fuel selected in the store, and is true only when that fuel
        // has both a price and a shortage. E85 is short but has no price.
        QVERIFY(!detail.model->hasShortage());  // no price: "Rupture" stands in its place
    }

    void servicesInCodePointOrder()
    {
        Station station = pricedStation(9, 48.8566, 2.3522, 1.80);
        // Capitals come before small letters in code point order, so "Zone" sorts before "bar
        // local"; an order that ignored case would put "bar local" first.
        station.services = {"Wifi", "Boutique alimentaire", "bar local", "Zone"};
        Detail detail(station);
        QStringList names;
        for (const QVariant& row : detail.model->services())
            names.append(row.value<ServiceRow>().name);
        QCOMPARE(names, (QStringList{"Boutique alimentaire", "Wifi", "Zone", "bar local"}));
    }

    void googleMapsFallsBackToTheWebWhenTheAppIsAbsent()
    {
        Detail detail(pricedStation(9, 48.8566, 0.00005, 1.80));
        detail.model->openNavigation(NavigationApp::googleMaps);
        // Only the last entry is compared, because the refused app link is recorded before it.
        QCOMPARE(
            detail.opener.opened.last(),
            QStringLiteral("https://www.google.com/maps/dir/?api=1&destination=48.8566,5e-05"));
        detail.opener.opened.clear();
        detail.opener.acceptedSchemes = QStringList{QStringLiteral("waze")};
        detail.model->openNavigation(NavigationApp::waze);
        QCOMPARE(detail.opener.opened, QStringList{"waze://?ll=48.8566,5e-05&navigate=yes"});
    }

    void starAndShare()
    {
        Detail detail(pricedStation(9, 48.8566, 2.3522, 1.80));
        QCOMPARE(detail.model->favoriteSymbol(), QStringLiteral("star"));
        // The spy is attached after the first reading of the symbol, so it catches only what the
        // toggle causes.
        QSignalSpy changed(detail.model.get(), &StationDetailModel::changed);
        detail.model->toggleFavorite();
        QVERIFY(!changed.isEmpty());
        QCOMPARE(detail.model->favoriteSymbol(), QStringLiteral("star.fill"));

        QSignalSpy shared(detail.model.get(), &StationDetailModel::shared);
        detail.model->share();
        // The clipboard must hold exactly the text the model offers, and the signal comes once for
        // each share.
        QCOMPARE(QGuiApplication::clipboard()->text(), detail.model->shareText());
        QCOMPARE(shared.count(), 1);
    }
};

}  // namespace daruvel

// The clipboard needs a GUI application, so this test cannot use the guiless main that the other
// two use.
QTEST_MAIN(daruvel::StationDetailTest)
#include "station_detail_test.moc"
