/*
 * Joins the two parts of a subtitle, with the separator only when neither is empty.
 */
#include "places/place_suggestion.hpp"

namespace daruvel {

std::string placeSubtitle(std::string_view postalCode, std::string_view departementName)
{
    std::string subtitle(postalCode);
    if (!subtitle.empty() && !departementName.empty()) subtitle += " · ";
    subtitle += departementName;
    return subtitle;
}

}  // namespace daruvel
