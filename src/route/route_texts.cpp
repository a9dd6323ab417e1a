/*
 * Turns route figures into short French labels: each function works from its argument alone, and
 * the ones that show decimals leave the number format to formatDecimal.
 */
#include "route/route_texts.hpp"

#include "model/french_format.hpp"

namespace daruvel {

std::string routePlaceText(double alongKm)
{
    return "à " + formatDecimal(alongKm, 0) + " km du départ";
}

std::string detourText(double detourKm)
{
    return "+" + formatDecimal(detourKm, 1) + " km";
}

std::string detourCostText(double euros)
{
    return formatDecimal(euros, 2) + " € de trajet";
}

std::string tripDurationText(std::chrono::seconds d)
{
    // Rounding comes before the split into hours, so 3599 s reads "1 h 0 min" and not "60 min".
    const auto minutes = std::chrono::round<std::chrono::minutes>(d);
    const auto hours = std::chrono::floor<std::chrono::hours>(minutes);
    const std::string rest = std::to_string((minutes - hours).count()) + " min";
    return hours.count() > 0 ? std::to_string(hours.count()) + " h " + rest : rest;
}

std::string straightLineText(std::string_view reason)
{
    return "Itinéraire routier indisponible (" + std::string(reason) +
           ") : trajet en ligne droite.";
}

}  // namespace daruvel
