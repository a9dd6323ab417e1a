/*
 * Checks alerts in two phases: first fetches all the stations the rules need, then judges each
 * alert against them. planCheck groups the queries, checkAlerts runs them, and observe and advance
 * turn the stations into a new state and perhaps a firing. Work is done on copies, so an error
 * return leaves the caller's alerts as they were.
 */
#include "alerts/alert_check.hpp"

#include "alerts/alert_observation.hpp"
#include "model/french_format.hpp"

#include <algorithm>
#include <map>

namespace daruvel {

// The plan points into `alerts`, whose storage must outlive it.
AlertCheckPlan planCheck(std::span<const Alert> alerts)
{
    AlertCheckPlan plan;
    for (const Alert& alert : alerts) {
        if (const auto stationId = stationIdOf(alert.rule))
            plan.stationIds.push_back(*stationId);
        else
            plan.areaAlerts.push_back(&alert);
    }
    // Not std::ranges::unique, which clang 14 cannot compile against libstdc++ 12.
    std::ranges::sort(plan.stationIds);
    // unique drops only adjacent repeats, hence the sort: 7, 3, 7 becomes 3, 7.
    plan.stationIds.erase(std::unique(plan.stationIds.begin(), plan.stationIds.end()),
                          plan.stationIds.end());
    return plan;
}

std::string firingHeadline(const FiredAlert& fired)
{
    const std::string fuel(label(fuelOf(fired.alert.rule)));
    // Dereferenced untested: the alert must already carry a firing.
    const double price = fired.alert.state.lastFiring->price;
    if (std::holds_alternative<RestockRule>(fired.alert.rule))
        return fuel + " de retour à " + formatPrice(price);
    return fuel + " à " + formatPrice(price);
}

Expected<AlertCheckResult, FeedError> checkAlerts(std::span<const Alert> alerts, AlertFeed& feed,
                                                  Timestamp now)
{
    const AlertCheckPlan plan = planCheck(alerts);
    std::vector<Station> byId;
    if (!plan.stationIds.empty()) {
        auto fetched = feed.stationsWithIds(plan.stationIds);
        if (!fetched) return std::move(fetched).error();
        byId = std::move(fetched).value();
    }
    std::map<const Alert*, std::vector<Station>> byArea;
    for (const Alert* alert : plan.areaAlerts) {
        const auto& area = std::get<AreaPriceRule>(alert->rule);
        auto fetched = feed.stationsNear(area.center, area.radiusKm);
        if (!fetched) return std::move(fetched).error();
        byArea.emplace(alert, std::move(fetched).value());
    }

    AlertCheckResult result;
    for (const Alert& alert : alerts) {
        // Both loops see the same addresses, as the plan was made from this span. Alerts missing
        // from the map are station and restock ones, judged on the shared id answer.
        const auto area = byArea.find(&alert);
        const AlertObservation observation =
            observe(alert, area == byArea.end() ? byId : area->second, now);
        auto step = advance(alert.state, observation, now);
        Alert checked = alert;
        checked.state = std::move(step.state);
        // The new state is set before this copy, so the fired alert carries it too.
        if (step.fired) result.fired.push_back({checked, *observation.station});
        result.alerts.push_back(std::move(checked));
    }
    return result;
}

}  // namespace daruvel
