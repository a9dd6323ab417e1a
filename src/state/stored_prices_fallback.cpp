/*
 * Turns load outcomes into archive work: a success is handed over for storage, while a failure or
 * a request for the last search queues a read. Each read takes two callbacks, one querying the
 * database and one receiving its result, which consults the caller before anything shows. Accepted
 * results all go through show(), which sets the storage time that the next applied load clears.
 */
#include "state/stored_prices_fallback.hpp"

#include <utility>

namespace daruvel {

StoredPricesFallback::StoredPricesFallback(Show show, QObject* parent)
    : QObject(parent), show_(std::move(show))
{
}

void StoredPricesFallback::keepIn(StationArchive& archive)
{
    archive_ = &archive;
}

void StoredPricesFallback::loadApplied(std::shared_ptr<const std::vector<Station>> stations,
                                       const StoredSearch& search)
{
    storedAt_.reset();
    emit storedAtChanged();
    if (archive_) archive_->storeLoad(std::move(stations), search.searchedAt, search);
}

void StoredPricesFallback::loadFailed(Coordinate center, double radiusKm,
                                      std::function<bool()> stillWanted)
{
    if (!archive_) return;
    // The area is captured by value because the query may run after this call has returned.
    archive_->read([center, radiusKm](
                       StationDatabase& database) { return database.storedArea(center, radiusKm); },
                   this,
                   [this, stillWanted = std::move(stillWanted)](std::optional<StoredArea> area) {
                       if (area && stillWanted()) show(std::move(*area));
                   });
}

void StoredPricesFallback::showLastSearch(std::function<bool(const StoredSearch&)> take)
{
    if (!archive_) return;
    archive_->read(
        [](StationDatabase& database) -> std::optional<std::pair<StoredSearch, StoredArea>> {
            const auto search = database.lastSearch();
            if (!search) return std::nullopt;
            auto area = database.storedArea(search->center, search->radiusKm);
            if (!area) return std::nullopt;
            return std::pair(*search, std::move(*area));
        },
        this,
        [this, take = std::move(take)](std::optional<std::pair<StoredSearch, StoredArea>> stored) {
            // The caller is asked only when both a search and its area were found, and before
            // show(), so whatever it changes on accepting is in place when the stations arrive.
            if (stored && take(stored->first)) show(std::move(stored->second));
        });
}

void StoredPricesFallback::show(StoredArea area)
{
    show_(std::move(area.stations));
    storedAt_ = area.storedAt;
    emit storedAtChanged();
}

}  // namespace daruvel
