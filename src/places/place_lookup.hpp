#pragma once

#include "model/coordinate.hpp"
#include "model/expected.hpp"
#include "places/address_geocoder.hpp"
#include "places/place_index.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace daruvel {

// Who found a place: the offline towns, or the online address search.
enum class PlaceSource { towns, geocoder };

// "towns", "geocoder".
std::string_view rawValue(PlaceSource source);

struct FoundPlace {
    std::string label;  // "Lyon 3e Arrondissement", "9 Boulevard Chevalier"
    Coordinate coordinate;
    PlaceSource resolvedBy = PlaceSource::towns;

    friend bool operator==(const FoundPlace&, const FoundPlace&) = default;
};

// The place a typed text names: the offline towns' first answer, else the address search's
// first; nothing when neither knows it, the search's failure when it had to be asked and
// failed.
Expected<std::optional<FoundPlace>, AddressSearchFailure> lookUpPlace(
    std::string_view text, const PlaceIndex& index, const AddressGeocoder& geocoder);

}  // namespace daruvel
