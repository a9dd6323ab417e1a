#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace daruvel {

// The French texts of a station on a route, as every screen of a trip shows them.
std::string routePlaceText(double alongKm);            // "à 212 km du départ"
std::string detourText(double detourKm);               // "+4,2 km"
std::string detourCostText(double euros);              // "0,37 € de trajet"
std::string tripDurationText(std::chrono::seconds d);  // "4 h 38 min", "45 min"
// "Itinéraire routier indisponible (REASON) : trajet en ligne droite."
std::string straightLineText(std::string_view reason);
// What a trip with no station left after the filters says.
inline constexpr std::string_view noRouteStopText =
    "Aucune station ne correspond. Élargissez le couloir ou les filtres.";

}  // namespace daruvel
