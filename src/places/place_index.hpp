#pragma once

#include "places/gazetteer.hpp"
#include "places/place_suggestion.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace daruvel {

// The offline place search over a towns gazetteer. A fragment finds the
// towns whose département code it is ("44", "2A"), those with a postal code it starts
// ("440", "44000"), an arrondissement of Paris, Lyon or Marseille as people write it ("lyon 3",
// "paris 15"), those whose name it starts ("st malo", "saint-malo", "orleans", "paris 15e") and
// last those with a later word it starts ("malo"); larger towns first within each kind.
// Immutable once loaded: every member is safe to call from several threads.
class PlaceIndex {
public:
    explicit PlaceIndex(const Gazetteer& gazetteer);

    // Over the gazetteer built into the program, made on first use.
    static const PlaceIndex& bundled();

    // At most `limit` suggestions, best first; none for a fragment without letters or digits.
    // The subtitle is a postal code of the town (the first one the fragment starts, when it
    // is one) and its département's name: "44000 · Loire-Atlantique".
    std::vector<PlaceSuggestion> suggestions(std::string_view fragment, std::size_t limit) const;

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string name;
        std::vector<std::string> postalCodes;
        std::string departementKey;  // the code as a fragment reduces to: "2a", "44"
        std::string departementName;
        Coordinate coordinate;
        std::int64_t population = 0;
        std::string key;  // the name's words, abbreviations written out
        std::string shortKey;  // an arrondissement's city and number: "lyon 3"; else empty
    };

    std::vector<Entry> entries_;
};

}  // namespace daruvel
