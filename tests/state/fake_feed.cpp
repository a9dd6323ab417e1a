/*
 * A worker that runs the fetched function records its query, then blocks until the test stores a
 * result at the same index or the stop token fires. Worker and test meet in one state guarded by
 * its mutex.
 */
#include "fake_feed.hpp"

namespace daruvel::testing {

StationStore::Fetch FakeFeed::fetch() const
{
    // The copied pointer keeps the state alive for a blocked worker even after the FakeFeed is
    // replaced.
    return [state = state_](const StationQuery& query,
                            std::stop_token stop) -> FuelAPI::Result {
        std::unique_lock lock(state->mutex);
        const std::size_t index = state->calls.size();
        state->calls.push_back(query);
        state->answers.emplace_back();
        state->changed.notify_all();
        // Waits by index, because a later call may reallocate both vectors meanwhile.
        const bool answered =
            state->changed.wait(lock, stop, [&] { return state->answers[index].has_value(); });
        ++state->returned;
        if (!answered) return FeedError::cancellation();
        return *state->answers[index];
    };
}

int FakeFeed::callCount() const
{
    const std::lock_guard lock(state_->mutex);
    return static_cast<int>(state_->calls.size());
}

StationQuery FakeFeed::call(int index) const
{
    const std::lock_guard lock(state_->mutex);
    return state_->calls.at(static_cast<std::size_t>(index));
}

int FakeFeed::returnedCount() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->returned;
}

void FakeFeed::answer(int index, FuelAPI::Result result)
{
    const std::lock_guard lock(state_->mutex);
    state_->answers.at(static_cast<std::size_t>(index)) = std::move(result);
    state_->changed.notify_all();
}

}  // namespace daruvel::testing
