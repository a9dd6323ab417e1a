#pragma once

#include "model/fuel_type.hpp"
#include "model/service_list.hpp"
#include "model/week_schedule.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daruvel {

// The texts a station's lists are kept as in its database row. Each reader takes back what
// its writer made; an unreadable schedule reads as absent, never as an error.

std::string servicesColumn(const ServiceList& services);  // one a line
ServiceList servicesFromColumn(std::string_view text);

std::string fuelSetColumn(FuelSet fuels);  // raw values joined by commas: "e10,sp98"
FuelSet fuelSetFromColumn(std::string_view text);

std::string scheduleColumn(const WeekSchedule& schedule);
std::optional<WeekSchedule> scheduleFromColumn(std::string_view text);

}  // namespace daruvel
