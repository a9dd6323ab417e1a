#pragma once

#include "places/place_suggestion.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace daruvel {

// The suggestions in one answer of the Géoplateforme's address search: a GeoCodeJSON
// FeatureCollection whose features carry geometry.coordinates [lon, lat] and properties.type,
// .label, .name, .postcode, .city and .context ("44, Loire-Atlantique, Pays de la Loire").
// Each type reads its own way, as the offline index writes a town:
//   housenumber  "9 Boulevard Chevalier"   "44000 Nantes · Loire-Atlantique"
//   street       "Boulevard Chevalier"     "44000 Nantes · Loire-Atlantique"
//   locality     "La Chaussée"             "Lieu-dit · 44000 Nantes · Loire-Atlantique"
//   municipality "Nantes"                  "44000 · Loire-Atlantique"
// An unknown type reads as its label. Features without a label or a position are left out;
// an answer that is not such a collection gives nothing at all.
std::optional<std::vector<PlaceSuggestion>> decodeAddressSuggestions(std::string_view bytes);

}  // namespace daruvel
