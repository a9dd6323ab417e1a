/*
 * Resolves a text to one place, taking the town index's best match if there is one and asking the
 * online geocoder otherwise, so a text the index knows costs no request.
 */
#include "places/place_lookup.hpp"

namespace daruvel {

std::string_view rawValue(PlaceSource source)
{
    return source == PlaceSource::towns ? "towns" : "geocoder";
}

Expected<std::optional<FoundPlace>, AddressSearchFailure> lookUpPlace(
    std::string_view text, const PlaceIndex& index, const AddressGeocoder& geocoder)
{
    if (const auto towns = index.suggestions(text, 1); !towns.empty())
        return std::optional(FoundPlace{towns.front().title, towns.front().coordinate, PlaceSource::towns});
    // A default stop token can never be triggered, so this search cannot be cancelled.
    const auto found = geocoder.search(text, {});
    if (!found) return found.error();
    if (found->empty()) return std::optional<FoundPlace>();
    return std::optional(
        FoundPlace{found->front().title, found->front().coordinate, PlaceSource::geocoder});
}

}  // namespace daruvel
