#pragma once

#include "feed/feed_configuration.hpp"
#include "feed/fuel_api.hpp"
#include "model/expected.hpp"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace daruvel {

class FeedEmulator;

// The feed a program reads and its one client: the demo feed (this emulator started
// in-process on 127.0.0.1 over the generated France), --feed-url, DARUVEL_FEED_URL, or the
// portal. Keeps the demo feed serving for as long as it lives.
class FeedSource {
public:
    // Fails with a French message when the demo feed cannot start or the URL is refused.
    // Requests give up after `timeout` without data, a search after three times it in all.
    static Expected<FeedSource, std::string> open(
        bool demo, const std::optional<std::string>& feedUrl,
        std::chrono::milliseconds timeout = TransportOptions{}.timeout);

    FeedSource(FeedSource&&) noexcept;
    FeedSource& operator=(FeedSource&&) noexcept;
    ~FeedSource();

    // The demo feed's records URL; absent on a real feed.
    std::optional<std::string> demoUrl() const;
    // The demo feed's stand-in routing service; absent on a real feed.
    std::optional<std::string> demoRoutingUrl() const;
    // The demo feed's stand-in Overpass endpoint; absent on a real feed.
    std::optional<std::string> demoOverpassUrl() const;
    // The demo feed's stand-in address search (a base) and map tiles (a URL template).
    std::optional<std::string> demoGeocoderUrl() const;
    std::optional<std::string> demoTileUrlTemplate() const;
    // The program's client of this feed, for as long as the source lives.
    const FuelAPI& api() const { return *api_; }

private:
    FeedSource(std::unique_ptr<FeedEmulator> demo, std::unique_ptr<FuelAPI> api);

    std::unique_ptr<FeedEmulator> demo_;
    std::unique_ptr<FuelAPI> api_;  // after the demo feed, so that it goes first
};

}  // namespace daruvel
