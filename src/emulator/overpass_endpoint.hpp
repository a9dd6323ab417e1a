#pragma once

#include "emulator/dataset.hpp"
#include "emulator/query_parameters.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace daruvel {

// A stand-in for the Overpass API's interpreter: the amenity=fuel elements of the dataset's
// stations inside the bounding box of the "data" query, as Overpass's JSON with "out center
// tags". The mix is drawn from each station's id, so it never changes: about two thirds are
// joined by ref:FR:prix-carburants (a few elements naming two stations, as "A;B" or "A; B"),
// some stand 30-odd metres away with a brand and no ref, some carry no brand or name, the
// rest have no element; a quarter of the elements are ways with a "center". Absent when the
// query holds no bounding box.
std::optional<std::string> overpassAnswer(const Dataset& dataset,
                                          const QueryParameters& parameters);

// What Overpass sends when it turns a request away (with a 429 status).
std::string_view overpassCapacityPage();

}  // namespace daruvel
