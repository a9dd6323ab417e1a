#pragma once

#include "model/coordinate.hpp"
#include "model/fuel_type.hpp"
#include "model/station.hpp"
#include "model/timestamp.hpp"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace daruvel {

// A station's fuel below a price.
struct StationPriceRule {
    std::int64_t stationId = 0;
    FuelType fuel = FuelType::gazole;
    double below = 0;  // euros per litre

    friend bool operator==(const StationPriceRule&, const StationPriceRule&) = default;
};

// The cheapest station for a fuel within a radius of a place below a price.
struct AreaPriceRule {
    Coordinate center;
    double radiusKm = 0;
    std::optional<std::string> placeName;
    FuelType fuel = FuelType::gazole;
    double below = 0;

    friend bool operator==(const AreaPriceRule&, const AreaPriceRule&) = default;
};

// A station's shortage of a fuel ended.
struct RestockRule {
    std::int64_t stationId = 0;
    FuelType fuel = FuelType::gazole;

    friend bool operator==(const RestockRule&, const RestockRule&) = default;
};

using AlertRule = std::variant<StationPriceRule, AreaPriceRule, RestockRule>;

// "station", "area", "restock": the kind's persisted and JSON form.
std::string_view kindName(const AlertRule& rule);
FuelType fuelOf(const AlertRule& rule);
// The price below which a price alert fires; absent for a restock alert.
std::optional<double> thresholdOf(const AlertRule& rule);

// What made an alert fire: when the check saw it, where, at what price.
struct AlertFiring {
    Timestamp at;
    std::int64_t stationId = 0;
    double price = 0;

    friend bool operator==(const AlertFiring&, const AlertFiring&) = default;
};

// What the checks have seen of an alert's condition.
struct AlertState {
    bool holds = false;  // at the last check that could tell
    std::optional<Timestamp> checkedAt{};
    std::optional<AlertFiring> lastFiring{};

    friend bool operator==(const AlertState&, const AlertState&) = default;
};

struct Alert {
    static constexpr std::chrono::days defaultFreshness{3};

    std::int64_t id = 0;  // its number in lists, never given to another alert
    AlertRule rule;
    std::chrono::days freshness = defaultFreshness;  // older prices never fire
    AlertState state;

    friend bool operator==(const Alert&, const Alert&) = default;
};

// The station a rule watches; absent for an area rule.
std::optional<std::int64_t> stationIdOf(const AlertRule& rule);

// A new alert's state. A restock alert starts as holding, so that only a shortage seen after
// it was made, then ended, fires it; a price already below fires at the first check.
AlertState initialState(const AlertRule& rule);

// "SP95-E10 sous 1,750 € à la station 44000001", "Gazole sous 1,650 € à 10 km de Nantes",
// "Fin de rupture de SP98 à la station 44000001". A station among `known` is named by its
// place line instead of its number: "… à la station Dyneff, 12 Rue De La Paix, 44000 Nantes".
std::string alertTitle(const AlertRule& rule, std::span<const Station> known = {});

// Where the alert stands: "déclenchée il y a 2\u00A0h à 1,739 €", "pas encore vérifiée",
// "pas déclenchée".
std::string alertStateText(const AlertState& state, Timestamp now);

}  // namespace daruvel
