/*
 * Measures how far a station is and what filling up there costs, trip included. The station
 * overload of realCost finds price and distance, then leaves the arithmetic to the other.
 */
#include "ranking/ranking_input.hpp"

namespace daruvel {

Coordinate distanceOrigin(const RankingInput& input)
{
    return input.referenceLocation.value_or(input.searchCenter);
}

double distanceKm(const RankingInput& input, const Station& station)
{
    return distanceKm(distanceOrigin(input), Coordinate::of(station));
}

std::optional<double> realCost(const RankingInput& input, const Station& station)
{
    const std::optional<double> price = station.price(input.filters.fuel);
    if (!price) return std::nullopt;
    return realCost(*price, distanceKm(input, station), input.tankLiters, input.consumption);
}

double realCost(double pricePerLitre, double distanceKm, double tankLiters, double consumption)
{
    // At 10 km and 6 litres per 100 km, the 20 km trip burns 1.2 litres.
    const double roundTripLitres = (distanceKm * 2) * consumption / 100;
    return roundTripLitres * pricePerLitre + tankLiters * pricePerLitre;
}

}  // namespace daruvel
