#pragma once

#include "emulator/feed_source.hpp"
#include "model/expected.hpp"

#include <chrono>
#include <optional>
#include <string>
#include <utility>

namespace daruvel::cli {

// The feed the user chose and its client (see FeedSource), announced on stderr when it is the
// demo feed.
class FeedSelection {
public:
    static Expected<FeedSelection, std::string> open(bool demo,
                                                     const std::optional<std::string>& feedUrl,
                                                     std::chrono::seconds timeout);

    const FuelAPI& api() const { return source_.api(); }

    // The demo feed's stand-in routing service; absent on a real feed.
    std::optional<std::string> demoRoutingUrl() const { return source_.demoRoutingUrl(); }
    // The demo feed's stand-in Overpass endpoint; absent on a real feed.
    std::optional<std::string> demoOverpassUrl() const { return source_.demoOverpassUrl(); }
    // The demo feed's stand-in address search; absent on a real feed.
    std::optional<std::string> demoGeocoderUrl() const { return source_.demoGeocoderUrl(); }

private:
    explicit FeedSelection(FeedSource source) : source_(std::move(source)) {}

    FeedSource source_;
};

}  // namespace daruvel::cli
