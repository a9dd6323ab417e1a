/*
 * Answers questions about an alert rule and words it in French, by visiting the variant's
 * alternatives. The titles share two helpers, one naming a station and one naming an area's
 * centre. Nothing here fetches or keeps state, so a station's place line appears only when the
 * caller passes that station in.
 */
#include "alerts/alert.hpp"

#include "model/french_format.hpp"

#include <algorithm>

namespace daruvel {
namespace {

// Merges the lambdas' call operators into one visitor. With one handler per alternative, a kind
// added to AlertRule fails to compile until it gets its own.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Clang 14 deduces no aggregate's arguments by itself.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

std::string atStation(std::int64_t stationId, std::span<const Station> known)
{
    // With an empty `known`, find returns end at once and the number is shown.
    const auto station = std::ranges::find(known, stationId, &Station::id);
    return " à la station " +
           (station == known.end() ? std::to_string(stationId) : station->placeLine());
}

std::string placeText(const AreaPriceRule& rule)
{
    if (rule.placeName) return *rule.placeName;
    // Four decimals of latitude are about 11 m, enough to recognise an unnamed centre.
    return formatDecimal(rule.center.latitude, 4) + " ; " + formatDecimal(rule.center.longitude, 4);
}

}  // namespace

std::string_view kindName(const AlertRule& rule)
{
    return std::visit(Overloaded{[](const StationPriceRule&) { return std::string_view("station"); },
                                 [](const AreaPriceRule&) { return std::string_view("area"); },
                                 [](const RestockRule&) { return std::string_view("restock"); }},
                      rule);
}

FuelType fuelOf(const AlertRule& rule)
{
    return std::visit([](const auto& alternative) { return alternative.fuel; }, rule);
}

std::optional<double> thresholdOf(const AlertRule& rule)
{
    return std::visit(
        [](const auto& alternative) -> std::optional<double> {
            // Settled at compile time for each alternative: RestockRule has no `below` and falls
            // through to nullopt, and a new kind with that field needs no change here.
            if constexpr (requires { alternative.below; }) return alternative.below;
            return std::nullopt;
        },
        rule);
}

std::optional<std::int64_t> stationIdOf(const AlertRule& rule)
{
    return std::visit(
        [](const auto& alternative) -> std::optional<std::int64_t> {
            if constexpr (requires { alternative.stationId; }) return alternative.stationId;
            return std::nullopt;
        },
        rule);
}

AlertState initialState(const AlertRule& rule)
{
    return AlertState{.holds = std::holds_alternative<RestockRule>(rule)};
}

std::string alertTitle(const AlertRule& rule, std::span<const Station> known)
{
    return std::visit(
        Overloaded{
            [known](const StationPriceRule& station) {
                return std::string(label(station.fuel)) + " sous " + formatPrice(station.below) +
                       atStation(station.stationId, known);
            },
            [](const AreaPriceRule& area) {
                return std::string(label(area.fuel)) + " sous " + formatPrice(area.below) + " à " +
                       formatDistance(area.radiusKm) + " de " + placeText(area);
            },
            [known](const RestockRule& restock) {
                return "Fin de rupture de " + std::string(label(restock.fuel)) +
                       atStation(restock.stationId, known);
            }},
        rule);
}

std::string alertStateText(const AlertState& state, Timestamp now)
{
    // A past firing outranks the rest, so the alert keeps reading as "déclenchée" after later
    // checks for as long as its lastFiring is kept.
    if (const auto& firing = state.lastFiring)
        return "déclenchée " + formatRelativeDate(firing->at, now) + " à " + formatPrice(firing->price);
    return state.checkedAt ? "pas déclenchée" : "pas encore vérifiée";
}

}  // namespace daruvel
