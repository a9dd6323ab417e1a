#pragma once

#include "places/place_suggestion.hpp"

#include <string_view>
#include <vector>

namespace daruvel {

// The suggestions in one answer of the national address base's search: a GeoJSON
// FeatureCollection whose features carry properties.label, .postcode, .context
// ("44, Loire-Atlantique, Pays de la Loire") and geometry.coordinates [lon, lat].
// Title: the label; subtitle: the postal code and the département's name, as the offline
// index writes them. Features without a label or a position on the globe are left out; an
// answer that is not such a collection gives none.
std::vector<PlaceSuggestion> decodeAddressSuggestions(std::string_view bytes);

}  // namespace daruvel
