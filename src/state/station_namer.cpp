/*
 * Looks up station names on one worker thread and sends them back by a queued signal. Each task
 * posts the names already stored, then lets refreshAreaNames decide whether to ask the endpoint,
 * and posts again if that brought new ones. The database, its failure flag and the backoff are
 * touched by the worker alone, which is why they need no lock.
 */
#include "state/station_namer.hpp"

#include "names/area_names.hpp"
#include "net/curl_transport.hpp"
#include "net/url_policy.hpp"

namespace daruvel {

namespace {

// Stations that are only where they are: their ids and positions, without texts or prices.
std::vector<Station> placesOf(std::span<const Station> stations)
{
    std::vector<Station> places(stations.size());
    for (std::size_t i = 0; i < stations.size(); ++i) {
        places[i].id = stations[i].id;
        places[i].latitude = stations[i].latitude;
        places[i].longitude = stations[i].longitude;
    }
    // Same order and count as the input; the other fields keep their defaults.
    return places;
}

}  // namespace

StationNamer::StationNamer(std::filesystem::path directory, std::string endpoint,
                           QObject* parent)
    : QObject(parent), directory_(std::move(directory))
{
    // Without a client, because the endpoint is empty or refused by the URL policy, stored names
    // are still posted but no request is made.
    if (!endpoint.empty() && !urlRefusal(endpoint))
        client_.emplace(std::move(endpoint), std::make_shared<CurlTransport>(TransportOptions{}));
    // One thread: one request at a time, areas in the order asked.
    worker_.setMaxThreadCount(1);
}

StationNamer::~StationNamer()
{
    // The stop comes first so that a running request can end early; clearing then drops the tasks
    // not yet started, and the wait covers the one still using the members.
    stop_.request_stop();
    worker_.clear();
    worker_.waitForDone();
}

void StationNamer::nameArea(GeoBox area, std::span<const Station> stations)
{
    // The copy is made in the capture, on the calling thread, since the span may no longer be
    // valid when the task runs.
    worker_.start([this, area, stations = placesOf(stations)] {
        if (!database_ && !unusable_) {
            try {
                database_.emplace(directory_);
            } catch (const std::exception&) {
                unusable_ = true;
            }
        }
        if (!database_ || stop_.stop_requested()) return;
        try {
            post(database_->names(stations));
            if (!client_) return;
            const auto refresh =
                refreshAreaNames(*client_, *database_, backoff_, area, stations,
                                 std::chrono::system_clock::now(), stop_.get_token());
            // Read back from the database, so the second post holds the stored names along with
            // the new ones.
            if (refresh.outcome == AreaNamesOutcome::refreshed) post(database_->names(stations));
        } catch (const SqliteError&) {
            // Stations without names read well: nothing more to do.
        }
    });
}

void StationNamer::post(std::vector<StationName> names)
{
    if (names.empty()) return;
    QMetaObject::invokeMethod(
        this, [this, names = std::move(names)] { emit namesKnown(names); },
        Qt::QueuedConnection);
}

}  // namespace daruvel
