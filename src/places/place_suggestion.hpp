#pragma once

#include "model/coordinate.hpp"

#include <string>
#include <string_view>

namespace daruvel {

// One answer to a typed fragment: what the list shows and where the place is.
struct PlaceSuggestion {
    std::string title;     // the place itself: "Nantes", "8 Boulevard du Port 80000 Amiens"
    std::string subtitle;  // where it is: "44000 · Loire-Atlantique"; may be empty
    Coordinate coordinate;

    friend bool operator==(const PlaceSuggestion&, const PlaceSuggestion&) = default;
};

// The subtitle of every source: "44000 · Loire-Atlantique", or whichever part is known.
std::string placeSubtitle(std::string_view postalCode, std::string_view departementName);

}  // namespace daruvel
