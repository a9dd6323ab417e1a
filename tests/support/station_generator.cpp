/*
 * Builds stations by drawing their fields one after another from a single seeded engine. The
 * engine is passed by reference down to the schedules and prices, and each draw moves it on, so
 * adding, removing or reordering a draw changes what follows for the same seed. Station ids count
 * up from 75000000 and use no draw.
 */
#include "support/station_generator.hpp"

#include "support/geodesy.hpp"

#include <chrono>
#include <random>

namespace daruvel::testing {

namespace {

// Draws straight from the engine's bits, so a seed gives the same stations everywhere.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : engine_(seed) {}

    double uniform(double low, double high)
    {
        // The top 53 of the 64 bits, as many as a double holds exactly, become a fraction from 0
        // up to but not including 1. So chance(0) never holds and chance(1) always does.
        return low + (high - low) * static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }
    // `bound` must be above zero, as it is the divisor; results run from 0 to bound - 1.
    int below(int bound) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(bound)); }
    bool chance(double probability) { return uniform(0, 1) < probability; }

private:
    std::mt19937_64 engine_;
};

FuelPrice fuelPrice(Draw& draw, FuelType fuel, Timestamp now)
{
    using namespace std::chrono;
    // Prices and dates from small pools, so that equal values are common.
    FuelPrice price{fuel, (1600 + 5 * draw.below(60)) / 1000.0, std::nullopt};
    // One draw picks the case by cumulative limits: 8 % undated, 2 % in the future, 3 % exactly
    // three days old, 3 % one second older, and the remaining 84 % spread over the past.
    const double kind = draw.uniform(0, 1);
    if (kind < 0.08) return price;  // undated
    if (kind < 0.10) {
        price.updatedAt = now + minutes(1 + draw.below(1440));
    } else if (kind < 0.13) {
        price.updatedAt = now - days(3);
    } else if (kind < 0.16) {
        price.updatedAt = now - days(3) - seconds(1);
    } else {
        price.updatedAt = now - minutes(17 * draw.below(500));  // up to ~6 days
    }
    return price;
}

DaySchedule daySchedule(Draw& draw, int weekday)
{
    DaySchedule day{weekday, "", false, {}};
    const double kind = draw.uniform(0, 1);
    if (kind < 0.1) {
        day.closed = true;
    } else if (kind < 0.2) {
        // neither closed nor timed: the schedule cannot tell
    } else if (kind < 0.25) {
        day.ranges = {{0, 0}};
    } else if (kind < 0.6) {
        // Minutes from midnight: opening between 7:00 and 8:30 (420 to 510), a break from 12:00 to
        // 14:00, closing between 18:00 and 22:00 (1080 to 1320).
        day.ranges = {{420 + 30 * draw.below(4), 720}, {840, 1080 + 60 * draw.below(5)}};
    } else {
        day.ranges = {{360 + 60 * draw.below(3), 1140 + 60 * draw.below(5)}};
    }
    return day;
}

WeekSchedule weekSchedule(Draw& draw)
{
    std::vector<DaySchedule> days;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        if (draw.chance(0.08)) continue;  // a day the feed left out
        days.push_back(daySchedule(draw, weekday));
    }
    // Should all seven days be left out, one is drawn so that the schedule has at least a day.
    if (days.empty()) days.push_back(daySchedule(draw, 1));
    return WeekSchedule(std::move(days));
}

}  // namespace

std::vector<Station> generateStations(std::uint64_t seed, std::size_t count, Coordinate center,
                                      Timestamp now)
{
    Draw draw(seed);
    std::vector<Station> stations;
    stations.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Station station;
        station.id = static_cast<std::int64_t>(75000000 + i);
        // About one station in twenty takes the exact position of an earlier one, which makes
        // equal distances. The first has none to copy, and the emptiness test then skips the
        // chance draw.
        const Coordinate position =
            !stations.empty() && draw.chance(0.05)
                ? Coordinate::of(stations[static_cast<std::size_t>(
                      draw.below(static_cast<int>(stations.size())))])
                : pointAt(center, draw.uniform(-180, 180), draw.uniform(0, 13));
        station.latitude = position.latitude;
        station.longitude = position.longitude;
        station.address = "Adresse inconnue";
        station.city = "PARIS";
        station.postalCode = "75001";
        station.isHighway = draw.chance(0.1);
        station.is24h = draw.chance(0.25);
        for (const char* service : generatedServices) {
            if (draw.chance(0.4)) station.services.push_back(service);
        }
        for (FuelType fuel : allFuelTypes) {
            const double presence = fuel == FuelType::gazole ? 0.9 : 0.5;
            if (draw.chance(presence)) station.prices.set(fuelPrice(draw, fuel, now));
            if (draw.chance(0.1)) station.temporaryShortages.insert(fuel);
        }
        if (draw.chance(0.7)) station.schedule = weekSchedule(draw);
        stations.push_back(std::move(station));
    }
    return stations;
}

}  // namespace daruvel::testing
