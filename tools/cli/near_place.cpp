/*
 * Turns the text of --near into a place through lookUpPlace, which gets the bundled index and a
 * geocoder whose address comes from the environment, the demo or the settings.
 */
#include "cli/near_place.hpp"

#include "cli/command_support.hpp"
#include "cli/exit_status.hpp"

#include <cstdlib>
#include <iostream>

namespace daruvel::cli {

Expected<FoundPlace, int> nearPlace(const std::string& text, const FeedSelection& feed,
                               const UserSettings& settings)
{
    std::optional<std::string> variable;
    if (const char* value = std::getenv(geocoderUrlVariable)) variable = value;
    const AddressGeocoder geocoder(
        {.baseUrl = chosenGeocoderUrl(variable, feed.demoGeocoderUrl(), settings.geocoderUrl())});
    auto found = lookUpPlace(text, PlaceIndex::bundled(), geocoder);
    // The result has two layers: an error means the search failed, an empty success means nothing
    // matched, so both are tested before the place is moved out.
    if (!found) {
        std::cerr << "daruvel-cli : --near : " << addressSearchFailureText(found.error()) << '\n';
        return static_cast<int>(exitFeedFailure);
    }
    if (!*found) return usageError("--near : lieu introuvable « " + text + " »");
    return std::move(**found);
}

}  // namespace daruvel::cli
