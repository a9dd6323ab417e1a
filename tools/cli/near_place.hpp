#pragma once

#include "cli/feed_selection.hpp"
#include "model/expected.hpp"
#include "places/place_lookup.hpp"
#include "settings/user_settings.hpp"

#include <string>

namespace daruvel::cli {

// The place --near names: the offline towns, else the address search at DARUVEL_GEOCODER_URL,
// else the demo's stand-in, else the saved base, else the Géoplateforme. Without one, says why
// on stderr and gives the exit status: a usage error when nothing is found, a failure when the
// search failed.
Expected<FoundPlace, int> nearPlace(const std::string& text, const FeedSelection& feed,
                                            const UserSettings& settings);

}  // namespace daruvel::cli
