#pragma once

#include "model/expected.hpp"

#include <memory>
#include <optional>
#include <string>

namespace daruvel {
class FeedEmulator;
}

namespace daruvel::cli {

// Points the shared feed client at the feed the user chose: the demo emulator started in
// this process, --feed-url, DARUVEL_FEED_URL, or the portal. Keeps the emulator running
// for as long as it lives.
class FeedSelection {
public:
    static Expected<FeedSelection, std::string> configure(
        bool demo, const std::optional<std::string>& feedUrl);

    FeedSelection(FeedSelection&&) noexcept;
    FeedSelection& operator=(FeedSelection&&) noexcept;
    ~FeedSelection();

private:
    explicit FeedSelection(std::unique_ptr<FeedEmulator> demo);

    std::unique_ptr<FeedEmulator> demo_;
};

}  // namespace daruvel::cli
