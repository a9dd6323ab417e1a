/*
 * Checks the favourites screen's model against a fetch whose replies the test gives by hand, so
 * that states in the middle of a fetch can be looked at. A test toggles favourites and activates
 * the model through open(), waits for the call to reach ScriptedIdsFeed, answers it by its number,
 * then lets the model settle. The fetch blocks until answered, so it runs away from the test's
 * thread, and the two sides share a State behind a mutex. Waits turn the event loop, which lets
 * the model receive its replies.
 */
#include "ui/favorites/favorites_screen_model.hpp"
#include "ui_fixture.hpp"

#include <QtTest>
#include <condition_variable>
#include <mutex>

namespace daruvel {

using testing::makeStation;
using testing::UiFixture;

namespace {

// A fetch by ids whose calls wait until the test answers them, or until they are stopped,
// which they report as a cancellation.
class ScriptedIdsFeed {
public:
    FavoritesScreenModel::Fetch fetch()
    {
        // The lambda shares ownership of the state, so a call still running stays valid after
        // init() replaces feed_.
        return [state = state_](std::vector<std::int64_t> ids, std::stop_token stop) {
            std::unique_lock lock(state->mutex);
            // The call's number is its index in both lists, which grow together under the lock.
            // Overlapping calls thus each wait for their own answer.
            const std::size_t call = state->calls.size();
            state->calls.push_back(std::move(ids));
            state->answers.emplace_back();
            state->changed.notify_all();
            // Releases the lock while waiting, and returns on an answer or on a stop request, even
            // with no answer there.
            state->changed.wait(lock, stop, [&] { return state->answers[call].has_value(); });
            // No answer after the wait means the call was stopped. If both came, the answer is
            // used.
            if (!state->answers[call]) return FuelAPI::Result(FeedError::cancellation());
            return *state->answers[call];
        };
    }

    int callCount() const
    {
        std::scoped_lock lock(state_->mutex);
        return static_cast<int>(state_->calls.size());
    }

    // Sorted, so tests do not depend on the order in which the model passes the ids. The call must
    // already have been made, or at() throws.
    std::vector<std::int64_t> ids(int call) const
    {
        std::scoped_lock lock(state_->mutex);
        auto ids = state_->calls.at(static_cast<std::size_t>(call));
        std::ranges::sort(ids);
        return ids;
    }

    bool waitForCalls(int count)
    {
        // The match is exact: a surplus call makes the wait time out and fail.
        return QTest::qWaitFor([&] { return callCount() == count; });
    }

    void answer(int call, FuelAPI::Result result)
    {
        std::scoped_lock lock(state_->mutex);
        state_->answers.at(static_cast<std::size_t>(call)) = std::move(result);
        // Several calls may be waiting on the one condition, so all are woken and each checks its
        // own slot.
        state_->changed.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable_any changed;
        std::vector<std::vector<std::int64_t>> calls;
        std::vector<std::optional<FuelAPI::Result>> answers;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Given whole as the answer even when fewer ids were asked, so tests with two favourites also show
// that the model drops the others. Stations 12 and 14 tie at 1.80; 11 and 13 have no price.
std::vector<Station> favourites()
{
    return {
        makeStation({10, "A", "Nantes", "44000", 1.90}),
        makeStation({11, "B", "Brest", "29200", std::nullopt}),
        makeStation({12, "C", "Lille", "59000", 1.80}),
        makeStation({13, "D", "Nice", "06000", std::nullopt}),
        makeStation({14, "E", "Pau", "64000", 1.80}),
    };
}

QList<qint64> rowIds(const FavoritesScreenModel& model)
{
    QList<qint64> ids;
    // rows() is not const, hence the cast.
    for (const auto& row : testing::allRows(*const_cast<FavoritesScreenModel&>(model).rows()))
        ids.append(row.stationId);
    return ids;
}

}  // namespace

class FavoritesScreenTest : public QObject {
    Q_OBJECT

private:
    std::optional<UiFixture> fixture_;
    ScriptedIdsFeed feed_;
    std::unique_ptr<FavoritesScreenModel> model_;

    void open(std::initializer_list<std::int64_t> ids)
    {
        // Toggled before the model exists, so its first fetch asks for all the ids in one call.
        for (auto id : ids) fixture_->favorites().toggle(id);
        model_ = std::make_unique<FavoritesScreenModel>(fixture_->store(), fixture_->favorites(),
                                                        feed_.fetch());
        model_->setActive(true);
    }

    bool settle()
    {
        return QTest::qWaitFor([&] { return !model_->loading(); });
    }

private slots:
    void init()
    {
        fixture_.emplace();
        feed_ = ScriptedIdsFeed();
    }

    void cleanup()
    {
        // The model refers to the fixture's store and favourites, so it must go first.
        model_.reset();
        fixture_.reset();
    }

    void noFavouritesMakesNoFetch()
    {
        open({});
        QVERIFY(model_->showsEmptyState());
        QVERIFY(!model_->loading());
        QVERIFY(model_->stations().empty());
        // Leaves time for a fetch that should not happen to show up in the count.
        QTest::qWait(20);
        QCOMPARE(feed_.callCount(), 0);
    }

    void rowsAreCheapestFirstWithUnpricedLastInFetchedOrder()
    {
        open({10, 11, 12, 13, 14});
        QVERIFY(feed_.waitForCalls(1));
        QCOMPARE(feed_.ids(0), (std::vector<std::int64_t>{10, 11, 12, 13, 14}));
        QVERIFY(model_->showsIndicator());
        feed_.answer(0, favourites());
        QVERIFY(settle());
        // 12 and 14 tie at 1.80 and keep their fetched order, 10 follows at 1.90, then the
        // unpriced 11 and 13.
        QCOMPARE(rowIds(*model_), (QList<qint64>{12, 14, 10, 11, 13}));
        QVERIFY(!model_->showsIndicator());
        for (const auto& row : testing::allRows(*model_->rows())) QVERIFY(!row.rank);
        QCOMPARE(model_->rows()->row(3).priceText, QStringLiteral("—"));
    }

    void failedRefreshKeepsRowsUntilTheNextSuccess()
    {
        open({10, 12});
        QVERIFY(feed_.waitForCalls(1));
        feed_.answer(0, favourites());
        QVERIFY(settle());

        model_->loadFavorites();
        QVERIFY(feed_.waitForCalls(2));
        QVERIFY(model_->loading());
        QVERIFY(!model_->showsIndicator());  // the rows stay on screen while refreshing
        feed_.answer(1, FeedError::badStatus(500));
        QVERIFY(settle());
        QVERIFY(model_->hasError());
        // The rows of the first answer are still there beside the error.
        QCOMPARE(rowIds(*model_), (QList<qint64>{12, 10}));

        model_->loadFavorites();
        QVERIFY(feed_.waitForCalls(3));
        feed_.answer(2, favourites());
        QVERIFY(settle());
        QVERIFY(!model_->hasError());
    }

    // The fetch stopped by a change of favourites must leave loading to the newer fetch.
    void aStoppedFetchLeavesLoadingToTheNewerOne()
    {
        open({10, 12});
        QVERIFY(feed_.waitForCalls(1));
        // Changing the favourites stops call 0, which reports a cancellation, and starts call 1
        // with three ids.
        fixture_->favorites().toggle(14);
        QVERIFY(feed_.waitForCalls(2));
        QCOMPARE(feed_.ids(1), (std::vector<std::int64_t>{10, 12, 14}));
        QTest::qWait(20);  // the stopped fetch has reported back by now
        QVERIFY(model_->loading());
        // A cancellation must not be shown as an error.
        QVERIFY(!model_->hasError());

        feed_.answer(1, favourites());
        QVERIFY(settle());
        QCOMPARE(rowIds(*model_), (QList<qint64>{12, 14, 10}));
    }

    void removingTakesTheRowOutAtOnceAndRefetches()
    {
        open({10, 12});
        QVERIFY(feed_.waitForCalls(1));
        feed_.answer(0, favourites());
        QVERIFY(settle());

        model_->remove(0);  // station 12, the cheapest
        QVERIFY(!fixture_->favorites().contains(12));
        // Checked before the event loop runs again: the row goes without waiting for the new
        // fetch.
        QCOMPARE(rowIds(*model_), QList<qint64>{10});
        QVERIFY(feed_.waitForCalls(2));
        QCOMPARE(feed_.ids(1), std::vector<std::int64_t>{10});
        feed_.answer(1, favourites());
        QVERIFY(settle());

        model_->remove(0);
        QVERIFY(model_->showsEmptyState());
        QVERIFY(model_->stations().empty());
        QCOMPARE(model_->rows()->rowCount(), 0);
        // With no favourite left there is nothing to ask for, so the count stays at 2.
        QCOMPARE(feed_.callCount(), 2);
    }

    void removingTheLastFavouriteDuringAFetchEndsLoading()
    {
        open({10});
        QVERIFY(feed_.waitForCalls(1));
        // Toggling a favourite again removes it. Loading ends at once, with no reply to wait for.
        fixture_->favorites().toggle(10);
        QVERIFY(!model_->loading());
        QVERIFY(model_->showsEmptyState());
        QVERIFY(!model_->showsIndicator());
    }

    void hiddenScreenFetchesOnlyWhenShownAgain()
    {
        open({10});
        QVERIFY(feed_.waitForCalls(1));
        // Hiding the screen ends loading although call 0 was never answered.
        model_->setActive(false);
        QVERIFY(!model_->loading());
        fixture_->favorites().toggle(12);
        QTest::qWait(20);
        QCOMPARE(feed_.callCount(), 1);
        model_->setActive(true);
        QVERIFY(feed_.waitForCalls(2));
        // The answer goes to call 1, made on return with the favourite added meanwhile.
        feed_.answer(1, favourites());
        QVERIFY(settle());
        QCOMPARE(rowIds(*model_), (QList<qint64>{12, 10}));
    }
};

}  // namespace daruvel

QTEST_GUILESS_MAIN(daruvel::FavoritesScreenTest)
#include "favorites_screen_test.moc"
