#pragma once

#include "model/fuel_type.hpp"
#include "model/service_list.hpp"
#include "model/timestamp.hpp"
#include "model/week_schedule.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace daruvel {

struct FuelPrice {
    FuelType fuel = FuelType::gazole;
    double price = 0;  // euros per litre
    std::optional<Timestamp> updatedAt;

    friend bool operator==(const FuelPrice&, const FuelPrice&) = default;
};

// At most one price per fuel, each stored under its own fuel.
class FuelPrices {
public:
    const std::optional<FuelPrice>& operator[](FuelType fuel) const { return slots_[indexOf(fuel)]; }
    void set(const FuelPrice& price) { slots_[indexOf(price.fuel)] = price; }
    bool empty() const
    {
        for (const auto& slot : slots_)
            if (slot) return false;
        return true;
    }

    friend bool operator==(const FuelPrices&, const FuelPrices&) = default;

private:
    std::array<std::optional<FuelPrice>, allFuelTypes.size()> slots_;
};

struct Station {
    std::int64_t id = 0;
    double latitude = 0;
    double longitude = 0;
    std::string address;  // "Adresse inconnue" when the feed had none
    std::string city;
    std::string postalCode;
    std::optional<std::string> department;
    bool isHighway = false;
    bool is24h = false;
    ServiceList services;  // feed order
    FuelPrices prices;
    FuelSet temporaryShortages;
    std::optional<WeekSchedule> schedule;
    // Not from the feed: OpenStreetMap's brand as it writes it, and the name (the brand when
    // OSM gives none); both absent when no OSM station is this one.
    std::optional<std::string> brand;
    std::optional<std::string> name;

    std::optional<double> price(FuelType fuel) const
    {
        const auto& entry = prices[fuel];
        return entry ? std::optional<double>(entry->price) : std::nullopt;
    }

    // Postal code, a space, then the city capitalised word by word: "44000 Nantes".
    std::string cityLine() const;

    // Whether the station is open then, as every screen and output tells it: a 24/24 station
    // always is, whatever its schedule says; otherwise its schedule decides, absent when there
    // is none or it cannot tell.
    std::optional<bool> isOpen(Timestamp at) const;
    std::optional<bool> isOpen(ParisWeekTime at) const;

    // The brand, then the name when it says more ("TotalEnergies · Relais de l'Erdre"), or the
    // name alone when it starts with the brand ("Esso Express"); absent without either.
    std::optional<std::string> title() const;
    // The title, else the capitalised street address: how one line names the station.
    std::string heading() const;
    // Where the station is, on one line: its title when it has one, its capitalised street
    // address and its town, "Dyneff, 12 Rue De La Paix, 44000 Nantes".
    std::string placeLine() const;

    friend bool operator==(const Station&, const Station&) = default;
};

}  // namespace daruvel
