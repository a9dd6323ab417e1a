/*
 * Checks the filters sheet at two levels. FiltersDraft is a working copy of the filters, with the
 * rules for reset, a change of fuel and the maximum price. FiltersModel holds such a draft over a
 * StationStore and turns it into the texts and indexes of the sheet. Edits stay in the draft until
 * apply() hands them to the store. Tests of the draft alone need no fixture, while those of the
 * model take their store from UiFixture.
 */
#include "ui/filters/filters_draft.hpp"
#include "ui/filters/filters_model.hpp"
#include "ui_fixture.hpp"

#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <optional>

Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<daruvel::PriceStats>)

namespace daruvel {

using testing::pricedStation;
using testing::UiFixture;

class FiltersSheetTest : public QObject {
    Q_OBJECT

private slots:
    // reset() draws on three sources: the fuel from the current draft (SP98), the radius from the
    // filters at opening (10, not the edited 25), and everything else from the defaults of
    // StationFilters.
    void resetKeepsTheFuelAndTheRadiusAtOpening()
    {
        StationFilters opened;
        opened.radiusKm = 10;
        FiltersDraft draft = FiltersDraft::open(opened);
        draft.draft.fuel = FuelType::sp98;
        draft.draft.radiusKm = 25;
        draft.draft.maxAgeDays = 30;
        draft.draft.hideShortages = false;
        draft.draft.openNow = true;
        draft.draft.requiredServices = {"Bar"};
        draft.reset();

        StationFilters expected;
        expected.fuel = FuelType::sp98;
        expected.radiusKm = 10;
        QCOMPARE(draft.draft, expected);
        // The comparison above would follow a changed default without notice; this line holds the
        // limit at 3 days.
        QCOMPARE(draft.draft.maxAgeDays, std::optional<int>(3));
    }

    void maxPriceSeedsFromTheListedAverageElse19()
    {
        FiltersDraft draft = FiltersDraft::open({});
        draft.setMaxPriceEnabled(true, std::nullopt);
        QCOMPARE(draft.draft.maxPrice, std::optional<double>(1.9));
        draft.draft.maxPrice = 2.5;
        // Switching off forgets the 2.5, so the next switching on seeds anew, this time from the
        // average.
        draft.setMaxPriceEnabled(false, std::nullopt);
        QCOMPARE(draft.draft.maxPrice, std::nullopt);
        draft.setMaxPriceEnabled(true,
                                 PriceStats{.min = 1.7, .max = 1.9, .average = 1.7733, .count = 3});
        QCOMPARE(draft.draft.maxPrice, std::optional<double>(1.7733));  // not snapped to a step
    }

    // The maximum is drawn into the range from the new fuel's cheapest to its dearest price: with
    // 1.85 to 2.05, 1.65 rises to 1.85, 2.5 falls to 2.05 and 1.9 stays.
    void aNewFuelTakesTheMaximumPriceIntoItsRange_data()
    {
        QTest::addColumn<std::optional<double>>("maxPrice");
        QTest::addColumn<std::optional<PriceStats>>("newFuel");
        QTest::addColumn<std::optional<double>>("kept");
        const PriceStats sp98{.min = 1.85, .max = 2.05, .average = 1.95, .count = 4};
        QTest::newRow("below: its cheapest") << std::optional(1.65) << std::optional(sp98)
                                             << std::optional(1.85);
        QTest::newRow("above: its dearest") << std::optional(2.5) << std::optional(sp98)
                                            << std::optional(2.05);
        QTest::newRow("inside: kept") << std::optional(1.9) << std::optional(sp98)
                                      << std::optional(1.9);
        // The cheapest price, 1.8512, lies between the multiples of 0.005. Rounding down to 1.850
        // would shut out the only station, so the maximum goes up to 1.855.
        QTest::newRow("off step: up to the step that keeps it")
            << std::optional(1.2)
            << std::optional(PriceStats{.min = 1.8512, .max = 1.8512, .average = 1.8512, .count = 1})
            << std::optional(1.855);
        QTest::newRow("no price of the new fuel: kept")
            << std::optional(1.65) << std::optional<PriceStats>() << std::optional(1.65);
        QTest::newRow("no maximum: none") << std::optional<double>() << std::optional(sp98)
                                          << std::optional<double>();
    }
    void aNewFuelTakesTheMaximumPriceIntoItsRange()
    {
        QFETCH(std::optional<double>, maxPrice);
        QFETCH(std::optional<PriceStats>, newFuel);
        QFETCH(std::optional<double>, kept);
        FiltersDraft draft = FiltersDraft::open({});
        draft.draft.maxPrice = maxPrice;
        draft.setFuel(FuelType::sp98, newFuel);
        QCOMPARE(draft.draft.fuel, FuelType::sp98);
        QCOMPARE(draft.draft.maxPrice.has_value(), kept.has_value());
        // Compared with a tolerance, since a price such as 1.855 has no exact binary form and
        // stepping can change its last digits. The check before it ensures that both values exist.
        if (kept) QVERIFY(std::abs(*draft.draft.maxPrice - *kept) < 1e-9);
    }

    void theCountFollowsTheDraftAndALargerRadiusIsAFloor()
    {
        UiFixture fixture;
        // With these three prices, a maximum of 1.75 leaves only the first station and 1.6 leaves
        // none.
        QVERIFY(fixture.load({pricedStation(1, 48.86, 2.35, 1.70), pricedStation(2, 48.85, 2.35, 1.90),
                              pricedStation(3, 48.85, 2.36, 1.80)}));
        FiltersModel sheet(fixture.store());
        QCOMPARE(sheet.matchingText(), QString::fromUtf8("3 stations à afficher"));
        sheet.setHasMaxPrice(true);
        sheet.setMaxPrice(1.75);
        QCOMPARE(sheet.matchingText(), QString::fromUtf8("1 station à afficher"));
        sheet.setMaxPrice(1.6);
        QCOMPARE(sheet.matchingText(), QString::fromUtf8("Aucune station à afficher"));
        // The store was loaded for 10 km and knows nothing of the ring out to 20. Its count
        // becomes a lower bound: none turns into none known yet, and 3 into at least 3.
        sheet.setRadiusKm(20);
        QCOMPARE(sheet.matchingText(),
                 QString::fromUtf8("Aucune station connue avant la nouvelle recherche"));
        sheet.setHasMaxPrice(false);
        QCOMPARE(sheet.matchingText(), QString::fromUtf8("Au moins 3 stations à afficher"));
    }

    void servicesToggleInAndOut()
    {
        FiltersDraft draft = FiltersDraft::open({});
        draft.toggleService("Bar");
        QVERIFY(draft.draft.requiredServices.contains("Bar"));
        draft.toggleService("Bar");
        QVERIFY(draft.draft.requiredServices.empty());
    }

    void sheetTextsFollowTheDraft()
    {
        UiFixture fixture;
        FiltersModel sheet(fixture.store());
        QCOMPARE(sheet.radiusText(), QStringLiteral("Rayon de recherche : **10 km**"));
        QCOMPARE(sheet.ageIndex(), 2);  // "< 3 jours"
        QCOMPARE(sheet.servicesHeader(), QStringLiteral("Services requis (0)"));
        // The fraction is cut off, not rounded: 12.7 shows as 12.
        sheet.setRadiusKm(12.7);
        QCOMPARE(sheet.radiusText(), QStringLiteral("Rayon de recherche : **12 km**"));
        sheet.setHasMaxPrice(true);  // nothing listed: 1.9
        QCOMPARE(sheet.maxPriceText(), QString::fromUtf8("Jusqu'à **1,900 €** / L"));
        // Services are toggled by their place in services(), so the same index reads the choice
        // back below.
        sheet.toggleService(11);  // "Bar"
        QCOMPARE(sheet.servicesHeader(), QStringLiteral("Services requis (1)"));
        QVERIFY(sheet.services()[11].value<FilterChoice>().selected);
        // The first choice means no age limit, which the draft holds as an empty value and not as
        // 0 days.
        sheet.setAgeIndex(0);
        QCOMPARE(sheet.draft().draft.maxAgeDays, std::nullopt);
    }

    void maxPriceSeedsFromTheStoreNotTheDraft()
    {
        UiFixture fixture;
        QVERIFY(fixture.load(
            {pricedStation(1, 48.86, 2.35, 1.70), pricedStation(2, 48.85, 2.35, 1.90)}));
        FiltersModel sheet(fixture.store());
        sheet.setFuelIndex(3);  // SP98: no price listed, but the store still says gazole
        sheet.setHasMaxPrice(true);
        // The mean of 1.70 and 1.90, the store's gazole prices. Seeding from the draft's SP98,
        // which has no price here, would have given 1.9.
        QCOMPARE(sheet.maxPrice(), 1.80);
    }

    void applyReloadsOnlyWhenTheRadiusChanged_data()
    {
        QTest::addColumn<QList<double>>("radiusMoves");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("untouched") << QList<double>{} << false;
        // What counts is the radius when apply() is called, not whether it was moved on the way.
        QTest::newRow("15 and back to 10") << QList<double>{15, 10} << false;
        QTest::newRow("larger") << QList<double>{11} << true;
        // A smaller radius reloads too, although the stations already loaded cover it.
        QTest::newRow("smaller") << QList<double>{5} << true;
    }
    void applyReloadsOnlyWhenTheRadiusChanged()
    {
        QFETCH(QList<double>, radiusMoves);
        QFETCH(bool, reloads);
        UiFixture fixture;
        QVERIFY(fixture.load({pricedStation(1, 48.86, 2.35, 1.70)}));
        FiltersModel sheet(fixture.store());
        // Every row changes the fuel, so apply() has something to store even where no reload is
        // expected.
        sheet.setFuelIndex(3);
        for (const double radius : radiusMoves) sheet.setRadiusKm(radius);
        // The spies start after the first load and the edits, so they record only what apply()
        // causes. They are read without waiting, which means a reload has to begin within the call
        // itself.
        QSignalSpy loading(&fixture.store(), &StationStore::isLoadingChanged);
        QSignalSpy close(&sheet, &FiltersModel::closeRequested);
        sheet.apply();
        QCOMPARE(fixture.store().filters(), sheet.draft().draft);
        QCOMPARE(fixture.store().filters().fuel, FuelType::sp98);
        QCOMPARE(!loading.isEmpty(), reloads);
        QCOMPARE(close.count(), 1);
    }

    void closingWithoutApplyingLeavesTheStore()
    {
        UiFixture fixture;
        const StationFilters before = fixture.store().filters();
        {
            // The inner block destroys the sheet before the comparison, so a write to the store at
            // closing would be noticed as well.
            FiltersModel sheet(fixture.store());
            sheet.setFuelIndex(4);
            sheet.setOnly24h(true);
            sheet.reset();
        }
        QCOMPARE(fixture.store().filters(), before);
    }
};

}  // namespace daruvel

QTEST_GUILESS_MAIN(daruvel::FiltersSheetTest)
#include "filters_sheet_test.moc"
