#pragma once

#include "feed/fuel_api.hpp"
#include "state/station_store.hpp"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace daruvel::testing {

// A feed whose calls block their worker until the test answers them, or until their load
// is stopped, which they report as a cancellation. An answer given before the stop wins,
// like a response that was already on its way.
class FakeFeed {
public:
    StationStore::Fetch fetch() const;

    int callCount() const;
    StationQuery call(int index) const;
    // Calls that have given their result back to the store.
    int returnedCount() const;

    void answer(int index, FuelAPI::Result result);

private:
    struct State {
        mutable std::mutex mutex;
        std::condition_variable_any changed;
        std::vector<StationQuery> calls;
        std::vector<std::optional<FuelAPI::Result>> answers;
        int returned = 0;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace daruvel::testing
