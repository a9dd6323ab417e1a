#include "fake_position_provider.hpp"
#include "location/location_manager.hpp"
#include "location/place_completer.hpp"
#include "location/place_search_model.hpp"
#include "places/place_index.hpp"
#include "settings/defaults_store.hpp"
#include "settings/user_settings.hpp"
#include "state/station_store.hpp"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace daruvel::test {

using namespace std::chrono_literals;
using Status = PositionProvider::AuthorizationStatus;

// The online source: "Nan" is slow (it only ends when stopped, answering a stale place), any
// other text gets `answer` at once; every text asked is kept.
class ScriptedOnline {
public:
    AddressSearchResult answer = std::vector<PlaceSuggestion>{};
    static inline const PlaceSuggestion stale{"Ancien lieu", "", {1, 1}};

    PlaceCompleter::OnlineSearch search()
    {
        return [this](std::string_view text, std::stop_token stop) -> AddressSearchResult {
            std::unique_lock lock(mutex_);
            asked_.emplace_back(text);
            changed_.notify_all();
            if (text != "Nan") return answer;
            changed_.wait(lock, stop, [] { return false; });
            stoppedSlowSearches_++;
            changed_.notify_all();
            return std::vector{stale};
        };
    }

    std::vector<std::string> asked()
    {
        const std::lock_guard lock(mutex_);
        return asked_;
    }

    void waitForStoppedSlowSearches(int count)
    {
        std::unique_lock lock(mutex_);
        // The count is a running total for the whole test and is compared for equality: ask for 1
        // after the first stopped search and 2 after the second. A total already past the number
        // would wait forever.
        changed_.wait(lock, [&] { return stoppedSlowSearches_ == count; });
    }

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    int stoppedSlowSearches_ = 0;
    std::vector<std::string> asked_;
};

QStringList titles(const PlaceCompleter& completer)
{
    QStringList result;
    for (int row = 0; row < completer.rowCount(); ++row)
        result.append(completer.index(row).data(PlaceCompleter::TitleRole).toString());
    return result;
}

// The coordinate of the first selection a spy on `selected` saw.
Coordinate selectedCoordinate(const QSignalSpy& selected)
{
    // Needs at least one recorded signal, so check the count or wait for it first.
    return selected.at(0).at(0).value<Coordinate>();
}

class PlaceSearchTest : public QObject {
    Q_OBJECT

private:
    // Optionals let init build a fresh directory and settings for each test, although the test
    // object itself is shared by all of them.
    std::optional<QTemporaryDir> directory_;
    std::optional<DefaultsStore> defaults_;
    std::optional<SettingsFile> settingsFile_;
    std::unique_ptr<ScriptedOnline> online_;
    FakePositionProvider* provider_ = nullptr;
    std::unique_ptr<LocationManager> location_;
    std::unique_ptr<StationStore> store_;
    std::unique_ptr<PlaceSearchModel> model_;

    void openSheet(Status status = Status::authorizedWhenInUse)
    {
        auto provider = std::make_unique<FakePositionProvider>(status);
        provider_ = provider.get();
        location_ = std::make_unique<LocationManager>(std::move(provider));
        // The sheet never loads stations.
        store_ = std::make_unique<StationStore>(
            *settingsFile_, [](const StationQuery&, std::stop_token) -> FuelAPI::Result {
                // Stands in for the station loader that the store requires.
                return std::vector<Station>{};
            });
        reopenSheet();
    }

    void reopenSheet()
    {
        model_ = std::make_unique<PlaceSearchModel>(
            std::make_unique<PlaceCompleter>(PlaceIndex::bundled(), online_->search(), 0ms),
            *location_, *store_, *settingsFile_);
        model_->setPositionWaitInterval(1ms);
    }

    UserSettings settings() { return settingsFile_->settings(); }

    void chooseAll(const QStringList& names)
    {
        // Gives each name the same coordinate. The last name in the list ends up first in the
        // recents.
        for (const auto& name : names) model_->choose(name, {45, 5});
    }

private slots:
    void init()
    {
        directory_.emplace();
        QVERIFY(directory_->isValid());
        defaults_.emplace(directory_->path().toStdString());
        settingsFile_.emplace(*defaults_);
        online_ = std::make_unique<ScriptedOnline>();
    }

    void cleanup()
    {
        // Users go before what they use: the model refers to the store, the location and the
        // settings file, its completer calls into online_, and the directory goes last because the
        // settings live in it.
        model_.reset();
        store_.reset();
        location_.reset();
        online_.reset();
        settingsFile_.reset();
        defaults_.reset();
        directory_.reset();
    }

    void onlyAnEmptyQueryShowsMyLocationAndRecents()
    {
        openSheet();
        QVERIFY(model_->showsMyLocation());
        QVERIFY(!model_->showsRecents());
        chooseAll({"Brest"});
        QVERIFY(model_->showsRecents());

        model_->setQuery("Nantes");
        QVERIFY(model_->completer()->rowCount() > 0);
        QSignalSpy resets(model_->completer(), &QAbstractItemModel::modelReset);
        model_->setQuery(" \t ");
        // Blank text clears the suggestions in a single reset. It still counts as a query, so my
        // location and the recents stay hidden until the text is truly empty.
        QCOMPARE(resets.count(), 1);
        QCOMPARE(model_->completer()->rowCount(), 0);
        QVERIFY(!model_->showsMyLocation());
        QVERIFY(!model_->showsRecents());

        model_->setQuery("");
        QVERIFY(model_->showsMyLocation());
        QVERIFY(model_->showsRecents());
        QCOMPARE(model_->recentNames(), QStringList{"Brest"});
    }

    void resolvingASuggestionRemembersAndSelectsIt()
    {
        openSheet();
        model_->setQuery("Nantes");
        const auto* completer = model_->completer();
        QCOMPARE(titles(*completer).value(0), "Nantes");
        QCOMPARE(completer->index(0).data(PlaceCompleter::SubtitleRole).toString(),
                 "44000 · Loire-Atlantique");

        QSignalSpy resolving(model_.get(), &PlaceSearchModel::resolvingChanged);
        QSignalSpy selected(model_.get(), &PlaceSearchModel::selected);
        QSignalSpy closes(model_.get(), &PlaceSearchModel::closeRequested);
        model_->resolve(0);

        // Two changes, on and then off again, both before resolve returns, so no event loop is
        // needed here.
        QCOMPARE(resolving.count(), 2);
        QVERIFY(!model_->resolving());
        QCOMPARE(selected.count(), 1);
        QVERIFY(selectedCoordinate(selected) == (Coordinate{47.21725, -1.55336}));
        QCOMPARE(selected.at(0).at(1).toString(), "Nantes");
        QCOMPARE(closes.count(), 1);
        // The index's own coordinate is stored with the name, so the recent can be chosen later
        // without another search.
        QVERIFY(model_->recents() == (std::vector<Recent>{{"Nantes", 47.21725, -1.55336}}));
        QVERIFY(model_->errorText().isEmpty());
    }

    // A point typed in decimal degrees is offered as the place itself, and chosen as such.
    void typedCoordinatesAreTheOneSuggestion_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");  // empty: not a point
        // Shown with a decimal comma and padded to five decimals: 48.8566 becomes 48,85660.
        QTest::newRow("as the command line writes it") << "48.8566,2.3522" << "48,85660 ; 2,35220";
        QTest::newRow("spaced") << " 43.6 , 1.44 " << "43,60000 ; 1,44000";
        QTest::newRow("latitude beyond the pole") << "95.0,2.0" << "";
        QTest::newRow("one number") << "48.8566" << "";
        QTest::newRow("a town") << "Nantes" << "";
    }
    void typedCoordinatesAreTheOneSuggestion()
    {
        QFETCH(QString, typed);
        QFETCH(QString, title);
        openSheet();
        model_->setQuery(typed);
        const auto* completer = model_->completer();
        const QStringList subtitles = [&] {
            QStringList all;
            for (int row = 0; row < completer->rowCount(); ++row)
                all.append(completer->index(row).data(PlaceCompleter::SubtitleRole).toString());
            return all;
        }();
        // Ordinary suggestions may still appear for these texts, as they do for a town; only the
        // coordinate entry must be absent.
        if (title.isEmpty()) {
            QVERIFY(!subtitles.contains("Coordonnées"));
            return;
        }
        QCOMPARE(titles(*completer), QStringList{title});
        QCOMPARE(subtitles, QStringList{"Coordonnées"});
        QSignalSpy selected(model_.get(), &PlaceSearchModel::selected);
        model_->resolve(0);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(1).toString(), title);
    }

    void aSuggestionThatIsGoneIsNotFound()
    {
        openSheet();
        model_->setQuery("Nantes");
        QSignalSpy selected(model_.get(), &PlaceSearchModel::selected);
        QSignalSpy closes(model_.get(), &PlaceSearchModel::closeRequested);

        // The row count is one past the last valid row, as if the list had shrunk before the tap
        // arrived. The sheet stays open with an error and nothing is remembered.
        model_->resolve(model_->completer()->rowCount());
        QCOMPARE(model_->errorText(), "Lieu introuvable.");
        QCOMPARE(selected.count(), 0);
        QCOMPARE(closes.count(), 0);
        QVERIFY(model_->recents().empty());
    }

    void recentPlacesKeepTheEightNewestDistinctNames()
    {
        openSheet();
        // Nine names for eight places: P1, the oldest, drops out.
        chooseAll({"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"});
        QCOMPARE(model_->recentNames(),
                 (QStringList{"P9", "P8", "P7", "P6", "P5", "P4", "P3", "P2"}));

        // Chosen again: moved to the top with its new coordinate, the list does not grow.
        model_->choose("P5", {43.3, 5.4});
        QCOMPARE(model_->recentNames(),
                 (QStringList{"P5", "P9", "P8", "P7", "P6", "P4", "P3", "P2"}));
        // The earlier P5 was stored at 45, 5, so this shows that the entry was replaced and not
        // merely moved.
        QVERIFY(model_->recents().front() == (Recent{"P5", 43.3, 5.4}));

        // Names are compared exactly.
        model_->choose("p5", {43.3, 5.4});
        // "p5" is a new name beside "P5", so it takes a place of its own at the top.
        QCOMPARE(model_->recentNames().mid(0, 2), (QStringList{"p5", "P5"}));

        // Written through to the settings: a new sheet sees them.
        reopenSheet();
        QCOMPARE(model_->recentNames().size(), 8);
    }

    void choosingARecentRecordsItBeforeSelecting()
    {
        openSheet();
        chooseAll({"Lyon", "Brest", "Albi"});
        QStringList namesWhenSelected;
        // Reads the recents while the signal is being delivered; a check made after the call
        // couldn't tell which came first.
        connect(model_.get(), &PlaceSearchModel::selected, this,
                [&] { namesWhenSelected = model_->recentNames(); });
        QSignalSpy selected(model_.get(), &PlaceSearchModel::selected);

        // The newest come first, so the list is Albi, Brest, Lyon and index 2 is Lyon. Choosing it
        // moves it to the front.
        model_->chooseRecent(2);
        QCOMPARE(namesWhenSelected, (QStringList{"Lyon", "Albi", "Brest"}));
        QCOMPARE(selected.at(0).at(1).toString(), "Lyon");
        QVERIFY(selectedCoordinate(selected) == (Coordinate{45, 5}));
    }

    void unreadableRecentsReadAsNone()
    {
        // The latitude is a string instead of a number, which makes the stored list unreadable. It
        // is written before the sheet opens, so the model meets it on its first read, and no error
        // is shown.
        QVERIFY(!settings().setRecentPlaces(R"([{"name":"Lyon","lat":"45","lon":5}])"));
        openSheet();
        QVERIFY(model_->recents().empty());
        QVERIFY(!model_->showsRecents());
        QVERIFY(model_->errorText().isEmpty());

        // The next choice overwrites them.
        chooseAll({"Albi"});
        QCOMPARE(model_->recentNames(), QStringList{"Albi"});
    }

    void myLocationSelectsTheFixWithoutRememberingIt()
    {
        openSheet();
        chooseAll({"Albi"});
        constexpr Coordinate bordeaux{44.84, -0.58};
        std::optional<Coordinate> referenceWhenSelected;
        // Captures the store's reference location during the signal: it has to be set already when
        // listeners learn of the selection.
        connect(model_.get(), &PlaceSearchModel::selected, this,
                [&] { referenceWhenSelected = store_->referenceLocation(); });
        QSignalSpy selected(model_.get(), &PlaceSearchModel::selected);
        QSignalSpy closes(model_.get(), &PlaceSearchModel::closeRequested);

        model_->useMyLocation();
        QCOMPARE(provider_->locationRequests, 1);
        // Asking for the fix selects nothing by itself; the selection has to wait for a position.
        QCOMPARE(selected.count(), 0);
        provider_->deliver({bordeaux});

        // wait only accepts a signal sent while it runs, so the selection comes from a later turn
        // of the event loop and not from inside deliver.
        QVERIFY(selected.wait());
        QCOMPARE(referenceWhenSelected, std::optional(bordeaux));
        QVERIFY(selectedCoordinate(selected) == bordeaux);
        QCOMPARE(selected.at(0).at(1).toString(), "Autour de moi");
        QCOMPARE(closes.count(), 1);
        // The position is selected under a label, not a place name, and must not push a real place
        // out of the recents.
        QCOMPARE(model_->recentNames(), QStringList{"Albi"});
    }

    void noPositionAfterTheWaitsTellsTheUser()
    {
        openSheet(Status::denied);
        QSignalSpy errors(model_.get(), &PlaceSearchModel::errorTextChanged);
        QSignalSpy selected(model_.get(), &PlaceSearchModel::selected);

        model_->useMyLocation();
        // With permission denied no fix is requested, yet the model still goes through its waits
        // before it reports the error.
        QCOMPARE(provider_->locationRequests, 0);
        QVERIFY(errors.wait());
        QCOMPARE(model_->errorText(),
                 "Position indisponible. Autorisez la localisation du système, ou choisissez "
                 "un lieu dans Réglages › Position.");
        QCOMPARE(selected.count(), 0);
    }

    void onlineSuggestionsFollowTheIndexOnes()
    {
        online_->answer = std::vector<PlaceSuggestion>{
            {"8 Rue de Nantes", "75019 Paris · Paris", {48.89, 2.38}},
            {"Nantes", "44000 · Loire-Atlantique", {47.2, -1.5}}};
        openSheet();
        auto* completer = model_->completer();
        QSignalSpy resets(completer, &QAbstractItemModel::modelReset);

        model_->setQuery("Nantes");
        const auto offline = titles(*completer);
        QVERIFY(resets.wait());
        // The town both know is shown once, as the index has it.
        QCOMPARE(titles(*completer), offline + QStringList{"8 Rue de Nantes"});
    }

    // Keys typed within one turn of the event loop (faster than the debounce) ask once, for
    // the last text; the search says so from the first key.
    void typingFastAsksOnceForTheLastText()
    {
        openSheet();
        for (const auto* text : {"9", "9 b", "9 bd", "9 bd chevalier"}) model_->setQuery(text);
        QVERIFY(model_->completer()->searching());
        QVERIFY(online_->asked().empty());
        QTRY_VERIFY(model_->completer()->noResult());
        QCOMPARE(online_->asked(), std::vector<std::string>{"9 bd chevalier"});
    }

    void aFailureIsShownUntilARetrySucceeds()
    {
        online_->answer = AddressSearchFailure::saturated;
        openSheet();
        auto* completer = model_->completer();
        model_->setQuery("9 bd chevalier");
        QTRY_COMPARE(completer->failureText(), QStringLiteral("service d'adresses saturé, réessayez"));
        QVERIFY(!completer->noResult());

        online_->answer = std::vector<PlaceSuggestion>{{"9 Boulevard Chevalier", "", {47.2, -1.5}}};
        completer->retry();
        QVERIFY(completer->searching());
        QTRY_COMPARE(titles(*completer), QStringList{"9 Boulevard Chevalier"});
        QCOMPARE(completer->failureText(), QString());
        QCOMPARE(online_->asked().size(), 2u);
    }

    void aNewerQuerySupersedesTheOnlineSearch()
    {
        online_->answer = std::vector<PlaceSuggestion>{{"Rue de Nantes", "", {48.89, 2.38}}};
        openSheet();
        auto* completer = model_->completer();
        QSignalSpy resets(completer, &QAbstractItemModel::modelReset);

        model_->setQuery("Nan");
        QTRY_COMPARE(online_->asked().size(), 1u);  // on its worker thread
        model_->setQuery("Nant");
        online_->waitForStoppedSlowSearches(1);
        QTRY_VERIFY(titles(*completer).contains("Rue de Nantes"));
        QVERIFY(!titles(*completer).contains("Ancien lieu"));

        // A blank text also stops the search: nothing comes back after it.
        model_->setQuery("Nan");
        QTRY_COMPARE(online_->asked().size(), 3u);
        model_->setQuery(" ");
        online_->waitForStoppedSlowSearches(2);
        QCoreApplication::processEvents();
        QCOMPARE(completer->rowCount(), 0);
    }
};

}  // namespace daruvel::test

// The QCoreApplication this sets up supplies the event loop that the waits and queued results
// above depend on.
QTEST_GUILESS_MAIN(daruvel::test::PlaceSearchTest)
#include "place_search_test.moc"
