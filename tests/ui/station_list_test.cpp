/*
 * Checks the station list from its parts up to the whole screen: the lazy row model, the search,
 * the making of one row, then the screen model that joins them over a store. The screen model
 * takes its stations from the store, narrows them by the query, numbers what is left and hands the
 * rows out on demand, while the price figures still cover the whole list. Tests that load do so
 * through the fixture, and those that call reload() themselves run the event loop until the store
 * is idle again.
 */
#include "ui/list/narrow_by_query.hpp"
#include "ui/list/station_list_screen_model.hpp"
#include "ui/list/station_row.hpp"
#include "ui/style/palette.hpp"
#include "ui_fixture.hpp"

#include <QSignalSpy>
#include <QtTest>

// Lets the optional strings be columns of test data and be fetched back. The macro has to stand at
// global scope, outside the namespace.
Q_DECLARE_METATYPE(std::optional<std::string>)

namespace daruvel {

using testing::allRows;
using testing::fixedNow;
using testing::makeStation;
using testing::UiFixture;

namespace {

// Goes through allRows(), so rows not read so far are made here.
QStringList addresses(const StationRows& rows)
{
    QStringList result;
    for (const auto& row : allRows(rows)) result.append(row.address);
    return result;
}

// Real ranks start at 1, so 0 can stand for a row without a rank.
QList<int> ranks(const StationRows& rows)
{
    QList<int> result;
    for (const auto& row : allRows(rows)) result.append(row.rank.value_or(0));
    return result;
}

// Five stations, cheapest first: 1.70, 1.75, 1.80, 1.85, 1.90.
std::vector<Station> fiveStations()
{
    // The values serve the search tests: 75 starts the postal code of station 1 but stands in the
    // address of station 4, and station 5 has an accented capital.
    return {
        makeStation({1, "1 RUE DE RIVOLI", "PARIS", "75001", 1.70}),
        makeStation({2, "2 AVENUE FOCH", "Boulogne", "92100", 1.75, 2}),
        makeStation({3, "3 ROUTE DE ROUEN", "Orléans", "45000", 1.80, 3}),
        makeStation({4, "4 QUAI DU 75 NORD", "Lyon", "69001", 1.85, 4}),
        makeStation({5, "5 PLACE D'ÉVRY", "ÉVRY", "91000", 1.90, 5}),
    };
}

}  // namespace

class StationListTest : public QObject {
    Q_OBJECT

private slots:
    // A row is made when something first reads it, and kept; new rows take the places of the
    // old ones and are made anew; other stations, or another order, send the list to the top.
    void rowsAreMadeWhenFirstRead()
    {
        StationRows rows;
        int made = 0;
        // Counts its calls and writes the index into the address, so a test can tell both when a
        // row was made and for which place.
        const StationRows::MakeRow make = [&made](std::size_t i) {
            ++made;
            StationRow row;
            row.address = QString::number(i);
            return row;
        };
        QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
        QSignalSpy replaced(&rows, &StationRows::stationsReplaced);
        rows.setRows({7, 8, 9}, make);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(replaced.count(), 1);
        // Setting the rows announces them but makes none.
        QCOMPARE(made, 0);
        // The id is known from the list passed in, so reading it does not make the row either.
        QCOMPARE(rows.data(rows.index(2), StationRows::stationIdRole).toLongLong(), 9);
        QCOMPARE(made, 0);
        QCOMPARE(rows.data(rows.index(1), StationRows::addressRole).toString(),
                 QStringLiteral("1"));
        // A second role of the same row is served from the row already kept, so the count stays at
        // one.
        QCOMPARE(rows.data(rows.index(1), StationRows::hasPriceRole).toBool(), false);
        QCOMPARE(made, 1);

        // The same ids in the same order count as an update: the data changes in place and the
        // list is not sent to the top. The kept row is dropped all the same, so the next reading
        // makes it again and the count goes to two.
        rows.setRows({7, 8, 9}, make);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(rows.data(rows.index(1), StationRows::addressRole).toString(),
                 QStringLiteral("1"));
        QCOMPARE(made, 2);

        // Going from three rows to two removes one row and marks the remaining ones as changed.
        // The ids differ from before, so stationsReplaced is sent, but without an insertion or a
        // model reset.
        rows.setRows({9, 8}, make);
        QCOMPARE(replaced.count(), 2);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(rows.data(rows.index(0), StationRows::stationIdRole).toLongLong(), 9);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(reset.count(), 0);
    }

    void queryNarrowsByAddressCityAndPostalCode_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<qint64>>("kept");
        using Ids = QList<qint64>;
        QTest::newRow("empty keeps all") << "" << Ids{1, 2, 3, 4, 5};
        // Station 1 matches by its postal code 75001, station 4 by the 75 in its address.
        QTest::newRow("postal prefix and address") << "75" << Ids{1, 4};
        QTest::newRow("case-insensitive city") << "paris" << Ids{1};
        // The query is not trimmed: no address or city here has "paris" followed by a space.
        QTest::newRow("trailing space kept") << "Paris " << Ids{};
        QTest::newRow("address words") << "avenue" << Ids{2};
        QTest::newRow("accent counts") << "orleans" << Ids{};
        QTest::newRow("accent matches") << "orléans" << Ids{3};
        // Case is ignored for accented letters as well, though the accent itself must be typed, as
        // the two rows above show.
        QTest::newRow("accented capital") << "évry" << Ids{5};
        // 92100 and 91000 both contain 100 but do not start with it, so neither is kept.
        QTest::newRow("postal code is a prefix only") << "100" << Ids{};
        // Each of the five addresses contains a space, so all of them match even without trimming.
        QTest::newRow("space only") << " " << Ids{1, 2, 3, 4, 5};
    }
    void queryNarrowsByAddressCityAndPostalCode()
    {
        QFETCH(QString, query);
        QFETCH(QList<qint64>, kept);
        // The pointers lead into this vector, so it has to live until the ids have been read.
        const auto stations = fiveStations();
        std::vector<const Station*> pointers;
        for (const auto& station : stations) pointers.push_back(&station);
        QList<qint64> ids;
        for (const Station* station : narrowByQuery(pointers, query.toStdString()))
            ids.append(station->id);
        QCOMPARE(ids, kept);
    }

    void rowNamesTheStationAboveItsAddress_data()
    {
        QTest::addColumn<std::optional<std::string>>("brand");
        QTest::addColumn<std::optional<std::string>>("name");
        QTest::addColumn<QString>("title");
        // The title stays empty here; unlike the detail's title, it does not fall back to the
        // city.
        QTest::newRow("no OSM station") << std::optional<std::string>() << std::optional<std::string>() << QString();
        // A name equal to the brand is shown once, not joined to itself.
        QTest::newRow("a brand alone") << std::optional<std::string>("BP") << std::optional<std::string>("BP")
                                        << QStringLiteral("BP");
        QTest::newRow("a name saying more")
            << std::optional<std::string>("E.Leclerc") << std::optional<std::string>("Relais de l'Erdre")
            << QString::fromUtf8("E.Leclerc · Relais de l'Erdre");
        // The name already begins with the brand, so it stands alone, without the "Esso · " that
        // joining would add.
        QTest::newRow("a name starting with the brand")
            << std::optional<std::string>("Esso") << std::optional<std::string>("Esso Express")
            << QStringLiteral("Esso Express");
        QTest::newRow("a name without a brand")
            << std::optional<std::string>() << std::optional<std::string>("Garage du Centre")
            << QStringLiteral("Garage du Centre");
    }

    void rowNamesTheStationAboveItsAddress()
    {
        QFETCH(std::optional<std::string>, brand);
        QFETCH(std::optional<std::string>, name);
        QFETCH(QString, title);
        Station station = makeStation({7, "12 RUE SAINT-MARTIN", "PARIS", "75004", 1.70});
        station.brand = brand;
        station.name = name;
        const auto row = StationRow::make(station, FuelType::gazole, std::nullopt, 1.5, 2, fixedNow());
        QCOMPARE(row.title, title);
        QCOMPARE(row.address, QStringLiteral("12 Rue Saint-Martin"));
    }

    // A screen reader says the title only when there is one, then the address and the price.
    void rowIsSpokenByTitleAddressAndPrice()
    {
        Station named = makeStation({7, "12 RUE SAINT-MARTIN", "PARIS", "75004", 1.70});
        named.brand = "BP";
        const auto spoken = [](const Station& station, FuelType fuel) {
            // The arguments after the fuel are the price figures, the distance in kilometres, the
            // rank and the time that ages are counted from.
            return StationRow::make(station, fuel, std::nullopt, 1.5, 2, fixedNow())
                .accessibleName();
        };
        QCOMPARE(spoken(named, FuelType::gazole), QString::fromUtf8("BP, 12 Rue Saint-Martin, 1,700 €"));
        // This station has no price for SP98, so a dash is spoken. The missing title leaves no
        // empty part or comma at the start.
        QCOMPARE(spoken(makeStation({8, "2 AVENUE FOCH", "PARIS", "75016", 1.75}), FuelType::sp98),
                 QString::fromUtf8("2 Avenue Foch, —"));
    }

    void rowShowsPriceDeltaAndCaption()
    {
        const PriceStats stats{.min = 1.70, .max = 1.90, .average = 1.80, .count = 5};
        Station station =
            makeStation({7, "12 RUE SAINT-MARTIN", "PARIS", "75004", 1.70, 1.5, true, true});
        const auto row = StationRow::make(station, FuelType::gazole, stats, 1.5, 2, fixedNow());
        QCOMPARE(row.address, QStringLiteral("12 Rue Saint-Martin"));
        QCOMPARE(row.cityLine, QStringLiteral("75004 Paris"));
        QCOMPARE(row.distanceText, QStringLiteral("1,5 km"));
        QCOMPARE(row.ageText, QStringLiteral("il y a 1\u00A0h"));
        QVERIFY(row.is24h && row.isHighway);
        QCOMPARE(row.priceText, QStringLiteral("1,700 €"));
        // 1.70 is 0.10 under the average of 1.80, so 10.0 cents, with a true minus sign and not a
        // hyphen.
        QCOMPARE(row.deltaText, QStringLiteral("\u221210,0 cts"));
        QCOMPARE(row.deltaColor, QColor::fromRgba(palette::green));

        // 1.85 is above the average but below the maximum of 1.90, and is red already. The missing
        // rank must stay missing and not turn into a number.
        const auto dearest = StationRow::make(makeStation({8, "", "", "", 1.85}), FuelType::gazole,
                                              stats, 1, std::nullopt, fixedNow());
        QCOMPARE(dearest.deltaColor, QColor::fromRgba(palette::red));
        QVERIFY(!dearest.rank);
    }

    void rowWithoutPriceShowsADashAndNoDate()
    {
        const auto row =
            StationRow::make(makeStation({9, "A", "B", "1", std::nullopt}), FuelType::gazole,
                             std::nullopt, 1, std::nullopt, fixedNow());
        QVERIFY(!row.hasPrice);
        QCOMPARE(row.priceText, QStringLiteral("—"));
        // The age belongs to the price, so without a price there is no date to show.
        QCOMPARE(row.ageText, QStringLiteral("date inconnue"));
        QVERIFY(row.deltaText.isEmpty());

        const auto noStats =
            StationRow::make(makeStation({9, "A", "B", "1", 1.8}), FuelType::gazole, std::nullopt,
                             1, std::nullopt, fixedNow());
        QVERIFY(noStats.deltaText.isEmpty());
        // With no figures to compare with, a known price takes the green colour and has no delta.
        QCOMPARE(noStats.priceColor, QColor::fromRgba(palette::green));
    }

    void ranksOnlyForPriceDrivenOrders_data()
    {
        QTest::addColumn<int>("sort");
        QTest::addColumn<bool>("ranked");
        // The index is the number of the enum value, which is why the column holds an int and
        // setSortIndex() takes it as it is.
        QTest::newRow("price") << int(SortMode::price) << true;
        QTest::newRow("distance") << int(SortMode::distance) << false;
        QTest::newRow("updated") << int(SortMode::updated) << false;
        QTest::newRow("full tank") << int(SortMode::fullTank) << true;
    }
    void ranksOnlyForPriceDrivenOrders()
    {
        QFETCH(int, sort);
        QFETCH(bool, ranked);
        UiFixture fixture;
        QVERIFY(fixture.load(fiveStations()));
        StationListScreenModel model(fixture.store());
        model.setSortIndex(sort);
        QCOMPARE(model.sortIndex(), sort);
        // For the orders by distance and by update, a position says nothing about price, so each
        // row is left without a rank.
        QCOMPARE(ranks(*model.rows()),
                 (ranked ? QList<int>{1, 2, 3, 4, 5} : QList<int>{0, 0, 0, 0, 0}));
        if (!ranked) return;
        const auto rows = allRows(*model.rows());
        // The first three ranks share one colour, and the ranks after them share another.
        QCOMPARE(rows[2].rankColor, rows[0].rankColor);
        QVERIFY(rows[3].rankColor != rows[2].rankColor);
        QCOMPARE(rows[4].rankColor, rows[3].rankColor);
    }

    void queryRenumbersRowsAndHeaderButNotTheSpread()
    {
        UiFixture fixture;
        QVERIFY(fixture.load(fiveStations()));
        StationListScreenModel model(fixture.store());
        QCOMPARE(model.headerText(), QStringLiteral("5 stations · Paris · 10 km"));
        QCOMPARE(model.minText(), QStringLiteral("1,700 €"));

        model.setQuery(QStringLiteral("lyon"));
        QCOMPARE(addresses(*model.rows()), QStringList{"4 Quai Du 75 Nord"});
        // Lyon is fourth in the full list but first among the rows kept, and it is numbered by the
        // latter.
        QCOMPARE(ranks(*model.rows()), QList<int>{1});
        QCOMPARE(model.headerText(), QStringLiteral("1 stations · Paris · 10 km"));
        // The minimum and maximum still span all five stations: (1.90 − 1.70) × 50 litres gives
        // the 10.00 € below.
        QCOMPARE(model.minText(), QStringLiteral("1,700 €"));
        QCOMPARE(model.maxText(), QStringLiteral("1,900 €"));
        QCOMPARE(model.spreadText(),
                 QStringLiteral("Écart min/max sur un plein de 50 L : **10,00\u00A0€**"));
    }

    void headerWithoutPlaceNameKeepsBothSeparators()
    {
        UiFixture fixture;
        std::vector<Station> twelve;
        // The distances run from 0.5 to 6 km, so all twelve lie within the radius of 10 km.
        for (int id = 1; id <= 12; ++id)
            twelve.push_back(makeStation({id, "A", "B", "1", 1.8, 0.5 * id}));
        QVERIFY(fixture.load(twelve, {.placeName = std::nullopt}));
        StationListScreenModel model(fixture.store());
        // The place name leaves a gap between the separators, so the radius keeps its position in
        // the text.
        QCOMPARE(model.headerText(), QStringLiteral("12 stations ·  · 10 km"));
    }

    void samePriceEverywhereGivesNoSpread()
    {
        UiFixture fixture;
        // As in the settings, the litres shown are cut to whole ones: 47.9 reads as 47.
        fixture.store().setTankLiters(47.9);
        QVERIFY(fixture.load(
            {makeStation({1, "A", "B", "1", 1.8}), makeStation({2, "C", "D", "2", 1.8, 2})}));
        StationListScreenModel model(fixture.store());
        QCOMPARE(model.minText(), model.maxText());
        QCOMPARE(model.averageText(), model.maxText());
        QCOMPARE(model.spreadText(),
                 QStringLiteral("Écart min/max sur un plein de 47 L : **0,00\u00A0€**"));
        // When the cheapest price is also the dearest, it counts as cheap: no row turns red.
        for (const auto& row : allRows(*model.rows()))
            QCOMPARE(row.priceColor, QColor::fromRgba(palette::green));
    }

    void loadingRowOnlyOverAnEmptyList()
    {
        UiFixture fixture;
        StationListScreenModel model(fixture.store());
        QVERIFY(!model.showsLoadingRow());
        QVERIFY(!model.hasStats());
        // Before the first search, the position is awaited.
        QCOMPARE(model.headerText(), QString::fromUtf8("Recherche de votre position…"));

        fixture.store().reload();
        // Loading starts within the call itself, so the row shows before the event loop has run.
        QVERIFY(model.showsLoadingRow());
        QCOMPARE(model.headerText(), QStringLiteral("0 stations ·  · 10 km"));
        // Runs the event loop until the load has ended; without it the answer could not arrive.
        QVERIFY(QTest::qWaitFor([&] { return !fixture.store().isLoading(); }));
        QVERIFY(!model.showsLoadingRow());

        QVERIFY(fixture.load(fiveStations()));
        fixture.store().reload();
        QVERIFY(fixture.store().isLoading());
        // The store is loading again, but the five stations stay in view, so no loading row is put
        // over them.
        QVERIFY(!model.showsLoadingRow());
        // Lets the load end while the fixture and the model still exist.
        QVERIFY(QTest::qWaitFor([&] { return !fixture.store().isLoading(); }));
    }

    void errorRowKeepsTheRowsAndRetryClearsIt()
    {
        UiFixture fixture;
        QVERIFY(fixture.load(fiveStations()));
        StationListScreenModel model(fixture.store());
        // Sets what the next request gets back, so it has to come before the reload.
        fixture.setAnswer(FeedError::badStatus(503));
        model.reload();
        QVERIFY(QTest::qWaitFor([&] { return model.showsErrorRow(); }));
        QVERIFY(!model.errorMessage().isEmpty());
        // A failed reload adds the error but leaves the stations of the last good load in place.
        QCOMPARE(model.rows()->rowCount(), 5);

        fixture.setAnswer(fiveStations());
        model.reload();
        // The error goes as soon as the retry starts, not when its answer comes, so this is
        // checked before waiting.
        QVERIFY(!model.showsErrorRow());
        QVERIFY(QTest::qWaitFor([&] { return !fixture.store().isLoading(); }));
    }

    void filterSymbolFollowsActiveFilters()
    {
        UiFixture fixture;
        StationListScreenModel model(fixture.store());
        // The default filters include a limit on age, which already counts as active; clearing it
        // gives the plain symbol.
        QCOMPARE(model.filterSymbol(), QStringLiteral("line.3.horizontal.decrease.circle.fill"));
        StationFilters filters = fixture.store().filters();
        filters.maxAgeDays.reset();
        fixture.store().setFilters(filters);
        QCOMPARE(model.filterSymbol(), QStringLiteral("line.3.horizontal.decrease.circle"));
    }
};

}  // namespace daruvel

// No window or clipboard is used here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(daruvel::StationListTest)
#include "station_list_test.moc"
