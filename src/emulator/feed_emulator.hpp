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
    // The instant each request is answered at, which picks the timeline's dataset.
    std::function<Timestamp()> clock = [] { return std::chrono::system_clock::now(); };
};

// A local stand-in for the open-data portal's records endpoint, serving a dataset (or the one a
// timeline has at the request's instant) over HTTP/1.1 with a thread per connection (a stalled
// answer holds up no other client). It serves from construction until stop() or destruction;
// every member may be called from any thread.
class FeedEmulator {
public:
    static constexpr std::string_view recordsPath =
        "/api/explore/v2.1/catalog/datasets/prix-des-carburants-en-france-flux-instantane-v2/"
        "records";

    // Fails with an English message when the host is not loopback, the port cannot be bound or
    // the log cannot be opened.
    static Expected<std::unique_ptr<FeedEmulator>, std::string> start(
        std::shared_ptr<const Timeline> timeline, FeedEmulatorOptions options = {});
    static Expected<std::unique_ptr<FeedEmulator>, std::string> start(
        std::shared_ptr<const Dataset> dataset, FeedEmulatorOptions options = {});

    ~FeedEmulator();
    FeedEmulator(const FeedEmulator&) = delete;
    FeedEmulator& operator=(const FeedEmulator&) = delete;

    std::uint16_t port() const;
    // http://127.0.0.1:PORT/api/explore/v2.1/…/records
    std::string recordsUrl() const;

    // Requests received on any path, faulty answers included.
    std::int64_t requestCount() const;
    // The decoded query of every request to the records endpoint, in arrival order.
    std::vector<QueryParameters> receivedQueries() const;

    // Ends waiting stalls, closes every connection and waits for their threads. Idempotent.
    void stop();

private:
    struct Server;
    explicit FeedEmulator(std::unique_ptr<Server> server);

    std::unique_ptr<Server> server_;
};

}  // namespace daruvel
