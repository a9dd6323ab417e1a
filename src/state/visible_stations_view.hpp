#pragma once

#include "model/station.hpp"
#include "ranking/price_stats.hpp"
#include "ranking/ranking_input.hpp"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace daruvel {

// One ranking of the store: what it read, the stations that pass the filters in their order,
// and the chosen fuel's statistics over them. Borrows the store's stations, so it is valid
// until they next change.
struct RankedStations {
    RankingInput input;
    std::vector<const Station*> stations{};
    std::optional<PriceStats> stats{};
};

// The stations of `input` that pass its filters, in its order, with their statistics. Pure, so
// that a load's worker can rank what it loaded before handing it over.
RankedStations rankStations(const RankingInput& input);

// The store's ranking, computed at most once per change of what it reads and shared by every
// screen, however many bindings ask. The clock is one of its inputs (price ages, "open now"),
// so it also ranks again each minute. Main thread only.
class VisibleStationsView : public QObject {
    Q_OBJECT

public:
    using Input = std::function<RankingInput()>;

    static constexpr std::chrono::minutes clockRefresh{1};

    explicit VisibleStationsView(Input input, QObject* parent = nullptr);

    // Ranks on the first read after a change.
    const RankedStations& ranked() const;
    // How many rankings it has made or adopted, for tests and benchmarks.
    std::uint64_t rankingCount() const { return rankingCount_; }

    // Something the ranking reads changed: the next read ranks again. Emits changed().
    void invalidate();
    // Something the ranking reads changed, and this is the ranking of what it reads now, made
    // elsewhere: read as if ranked here. Emits changed().
    void adopt(RankedStations ranked);

signals:
    void changed();

private:
    Input input_;
    mutable std::optional<RankedStations> ranked_;
    mutable std::uint64_t rankingCount_ = 0;
    QTimer clock_{this};
};

}  // namespace daruvel
