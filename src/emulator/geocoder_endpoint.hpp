#pragma once

#include "emulator/query_parameters.hpp"
#include "places/gazetteer.hpp"
#include "places/place_index.hpp"

#include <string>

namespace daruvel {

// The Géoplateforme's address search (/geocodage/search), made up offline: its GeoCodeJSON
// answer to "q", "limit" answers at most (10 when absent, 50 at most). A text that names towns
// ("nantes", "lyon 3") finds them as municipalities; a text that starts with a house number or
// a kind of street ("bd", "av", "rue"…, written out) is a street in the town its last words
// name, else in large towns picked by the street's name, each at a made-up position near the
// centre; anything else finds nothing. Type and score as the service gives them.
struct GeocoderAnswer {
    int status = 200;
    std::string body;  // JSON
};

GeocoderAnswer standInGeocoderAnswer(const QueryParameters& parameters,
                                     const Gazetteer& gazetteer = Gazetteer::bundled(),
                                     const PlaceIndex& index = PlaceIndex::bundled());

}  // namespace daruvel
