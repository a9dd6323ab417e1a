/*
 * Turns alerts and the firings of a check into ordered JSON objects. alertJson merges the members
 * that ruleJson writes for the rule into those of the alert, and checkJson calls it for each fired
 * alert. An optional without a value comes out as null, so its key is still present.
 */
#include "cli/alert_json.hpp"

#include "model/internet_date_time.hpp"

namespace daruvel::cli {
namespace {

using json = nlohmann::ordered_json;

json instantJson(const std::optional<Timestamp>& instant)
{
    return instant ? json(formatInternetDateTime(*instant)) : json(nullptr);
}

json ruleJson(const AlertRule& rule, std::span<const Station> known)
{
    json out{{"kind", kindName(rule)},
             {"title", alertTitle(rule, known)},
             {"fuel", rawValue(fuelOf(rule))}};
    if (const auto* station = std::get_if<StationPriceRule>(&rule)) {
        out["stationId"] = station->stationId;
        out["below"] = station->below;
    } else if (const auto* restock = std::get_if<RestockRule>(&rule)) {
        out["stationId"] = restock->stationId;
    } else {
        // The last branch takes the one kind left. A fourth kind added to the variant would land
        // here and make std::get throw std::bad_variant_access.
        const auto& area = std::get<AreaPriceRule>(rule);
        out["center"] = {{"latitude", area.center.latitude}, {"longitude", area.center.longitude}};
        out["radiusKm"] = area.radiusKm;
        out["place"] = area.placeName ? json(*area.placeName) : json(nullptr);
        out["below"] = area.below;
    }
    return out;
}

}  // namespace

json alertJson(const Alert& alert, std::span<const Station> known)
{
    json out{{"number", alert.id}};
    // Merged right after "number", so that the ordered object lists the rule's members before the
    // age and the state.
    out.update(ruleJson(alert.rule, known));
    out["maxAgeDays"] = alert.freshness.count();
    const AlertState& state = alert.state;
    json firing = nullptr;
    if (state.lastFiring) {
        firing = {{"at", formatInternetDateTime(state.lastFiring->at)},
                  {"stationId", state.lastFiring->stationId},
                  {"price", state.lastFiring->price}};
    }
    out["state"] = {{"holds", state.holds},
                    {"checkedAt", instantJson(state.checkedAt)},
                    {"lastFiring", firing}};
    return out;
}

json checkJson(Timestamp checkedAt, std::span<const FiredAlert> fired)
{
    // Made an array from the start: with no firing it prints as [] and not as null.
    json firings = json::array();
    for (const FiredAlert& one : fired) {
        // No known stations are passed on, so the alert's title is made without them; the
        // station's own details stand beside it.
        firings.push_back({{"alert", alertJson(one.alert)},
                           {"headline", firingHeadline(one)},
                           {"station",
                            {{"id", one.station.id},
                             {"address", one.station.address},
                             {"cityLine", one.station.cityLine()}}}});
    }
    return {{"checkedAt", formatInternetDateTime(checkedAt)}, {"fired", firings}};
}

}  // namespace daruvel::cli
