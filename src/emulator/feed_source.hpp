#pragma once

#include "feed/feed_configuration.hpp"
#include "model/expected.hpp"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace daruvel {

class FeedEmulator;

// The feed a program reads, set as the shared feed client's configuration: the demo feed
// (this emulator started in-process on 127.0.0.1 over the generated France), --feed-url,
// DARUVEL_FEED_URL, or the portal. Keeps the demo feed serving for as long as it lives.
class FeedSource {
public:
    // Fails with a French message when the demo feed cannot start or the URL is refused.
    // Requests give up after `timeout` without data.
    static Expected<FeedSource, std::string> configure(
        bool demo, const std::optional<std::string>& feedUrl,
        std::chrono::milliseconds timeout = FeedConfiguration{}.timeout);

    FeedSource(FeedSource&&) noexcept;
    FeedSource& operator=(FeedSource&&) noexcept;
    ~FeedSource();

    // The demo feed's records URL; absent on a real feed.
    std::optional<std::string> demoUrl() const;
    // The demo feed's stand-in routing service; absent on a real feed.
    std::optional<std::string> demoRoutingUrl() const;

private:
    explicit FeedSource(std::unique_ptr<FeedEmulator> demo);

    std::unique_ptr<FeedEmulator> demo_;
};

}  // namespace daruvel
