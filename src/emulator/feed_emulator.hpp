#pragma once

#include "emulator/dataset.hpp"
#include "emulator/fault_rule.hpp"
#include "model/expected.hpp"
#include "emulator/query_parameters.hpp"
#include "emulator/timeline.hpp"
#include "model/timestamp.hpp"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daruvel {

struct FeedEmulatorOptions {
    std::string host = "127.0.0.1";  // a loopback address, IPv4 or IPv6
    std::uint16_t port = 0;          // 0: any free port
    std::chrono::milliseconds latency{0};
    std::vector<FaultRule> faults;
    std::optional<std::filesystem::path> logFile;
    std::int64_t historyStations = 100;  // in each history file served
    // The Overpass stand-in turns every request away, as the public server does when busy.
    bool overpassAtCapacity = false;
    // The first this many requests to the address search get the service's HTML 429.
    int geocoderRefusals = 0;
    // The instant each request is answered at, which picks the timeline's dataset.
    std::function<Timestamp()> clock = [] { return std::chrono::system_clock::now(); };
};

// A local stand-in for the open-data portal's records endpoint, serving a dataset (or the one a
// timeline has at the request's instant) over HTTP/1.1, generated history files at the
// ministry's paths (see historyFileAt), stand-ins for the road routing service, the address
// search and the map tiles (so that routes, addresses and the map work offline), with a thread per connection (a stalled answer holds up no other client). It serves
// from construction until stop() or destruction; every member may be called from any thread.
class FeedEmulator {
public:
    static constexpr std::string_view recordsPath =
        "/api/explore/v2.1/catalog/datasets/prix-des-carburants-en-france-flux-instantane-v2/"
        "records";
    // A stand-in for the Géoplateforme's road routing service (see standInRoute).
    static constexpr std::string_view routePath = "/navigation/itineraire";
    // A stand-in for the Overpass API, naming the stations (see overpassAnswer).
    static constexpr std::string_view overpassPath = "/api/interpreter";
    // Stand-ins for the Géoplateforme's address search (see standInGeocoderAnswer) and for its
    // map tiles (see standInTile).
    static constexpr std::string_view geocoderPath = "/geocodage/search";
    static constexpr std::string_view tilesPath = "/tiles/";

    // Fails with an English message when the host is not loopback, the port cannot be bound or
    // the log cannot be opened.
    static Expected<std::unique_ptr<FeedEmulator>, std::string> start(
        std::shared_ptr<const Timeline> timeline, FeedEmulatorOptions options = {});
    static Expected<std::unique_ptr<FeedEmulator>, std::string> start(
        std::shared_ptr<const Dataset> dataset, FeedEmulatorOptions options = {});
    // The same, serving at once a timeline still being made (null when it could not be): requests
    // to the records endpoint wait for it. A program can so start its feed first and make a large
    // dataset on another thread while it goes on starting.
    using PendingTimeline = std::shared_future<std::shared_ptr<const Timeline>>;
    static Expected<std::unique_ptr<FeedEmulator>, std::string> start(
        PendingTimeline timeline, FeedEmulatorOptions options = {});

    ~FeedEmulator();
    FeedEmulator(const FeedEmulator&) = delete;
    FeedEmulator& operator=(const FeedEmulator&) = delete;

    std::uint16_t port() const;
    // http://127.0.0.1:PORT/api/explore/v2.1/…/records
    std::string recordsUrl() const;
    // http://127.0.0.1:PORT/opendata/jour/20240513 for "jour/20240513"
    std::string historyUrl(std::string_view file) const;
    // http://127.0.0.1:PORT/navigation/itineraire
    std::string routeUrl() const;
    // http://127.0.0.1:PORT/api/interpreter
    std::string overpassUrl() const;
    // http://127.0.0.1:PORT/geocodage, the base its /search hangs from
    std::string geocoderUrl() const;
    // http://127.0.0.1:PORT/tiles/{z}/{x}/{y}.png
    std::string tileUrlTemplate() const;

    // Requests received on any path, faulty answers included.
    std::int64_t requestCount() const;
    // The decoded query of every request to the records endpoint, in arrival order.
    std::vector<QueryParameters> receivedQueries() const;

    // Ends waiting stalls, closes every connection and waits for their threads. Idempotent.
    void stop();

private:
    struct Server;
    explicit FeedEmulator(std::unique_ptr<Server> server);
    std::string origin() const;  // http://HOST:PORT

    std::unique_ptr<Server> server_;
};

}  // namespace daruvel
