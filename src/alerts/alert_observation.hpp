#pragma once

#include "alerts/alert.hpp"
#include "model/station.hpp"
#include "model/timestamp.hpp"

#include <optional>
#include <span>

namespace daruvel {

// What one check's stations tell of one alert's condition. `unknown` when they cannot tell:
// the station was not in the answer, or its price is older than the alert's freshness (or
// has no date), so it neither fires the alert nor clears it.
struct AlertObservation {
    enum class Verdict { holds, fails, unknown };

    Verdict verdict = Verdict::unknown;
    std::optional<Station> station{};  // the one that holds the condition
    double price = 0;

    friend bool operator==(const AlertObservation&, const AlertObservation&) = default;
};

// `stations` are the answer of the alert's query: the id query's for a station or restock
// alert, the alert's own radius query for an area alert. A price below means strictly
// below, to the thousandth of a euro the feed gives.
AlertObservation observe(const Alert& alert, std::span<const Station> stations, Timestamp now);

// The alert's state after a check that saw `observation`; `fired` when the condition has
// just become true.
struct AlertStep {
    AlertState state{};
    bool fired = false;
};
AlertStep advance(const AlertState& state, const AlertObservation& observation, Timestamp now);

}  // namespace daruvel
