/*
 * Opens the chosen feed source and wraps it, or hands back its error text. The demo address is
 * announced on stderr, which leaves stdout to the command's output, before the source is moved
 * into the selection.
 */
#include "cli/feed_selection.hpp"

#include <iostream>

namespace daruvel::cli {

Expected<FeedSelection, std::string> FeedSelection::open(bool demo,
                                                         const std::optional<std::string>& feedUrl,
                                                         std::chrono::seconds timeout)
{
    auto source = FeedSource::open(demo, feedUrl, timeout);
    if (!source) return std::move(source).error();
    if (const auto url = source->demoUrl())
        std::cerr << "Démo : prix synthétiques servis en local sur " << *url << "\n";
    return FeedSelection(std::move(source).value());
}

}  // namespace daruvel::cli
