#pragma once

#include "model/coordinate.hpp"
#include "model/station.hpp"
#include "model/timestamp.hpp"
#include "state/station_archive.hpp"
#include "storage/station_database.hpp"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace daruvel {

// The local database behind the station store's loads: every load that applies is stored,
// its search becoming the last one; the last search's stations stand in until a load applies,
// and after a failed load, the stations stored in its area. The reads run on the archive's
// worker and apply back on this object's thread only if they are still wanted then. Without an
// archive, nothing is stored or shown. Main thread only.
class StoredPricesFallback : public QObject {
    Q_OBJECT

public:
    // Puts stored stations on screen in place of the feed's.
    using Show = std::function<void(std::vector<Station> stations)>;

    explicit StoredPricesFallback(Show show, QObject* parent = nullptr);

    // Stores and reads in this archive from now on. The archive outlives this.
    void keepIn(StationArchive& archive);

    // Present while stored stations show: the oldest of their storage times.
    std::optional<Timestamp> storedAt() const { return storedAt_; }

    // A load applied: stored stations no longer show, and the load is stored.
    void loadApplied(std::shared_ptr<const std::vector<Station>> stations,
                     const StoredSearch& search);
    // A load failed: the stations stored within `radiusKm` of `center` show, unless by then
    // `stillWanted` says no.
    void loadFailed(Coordinate center, double radiusKm, std::function<bool()> stillWanted);
    // The last search's stored stations show, unless by then `take`, given that search, says
    // no.
    void showLastSearch(std::function<bool(const StoredSearch& search)> take);

signals:
    void storedAtChanged();

private:
    void show(StoredArea area);

    Show show_;
    StationArchive* archive_ = nullptr;
    std::optional<Timestamp> storedAt_;
};

}  // namespace daruvel
