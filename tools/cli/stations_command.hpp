#pragma once

#include "model/fuel_type.hpp"
#include "cli/search_command.hpp"

#include <cstdint>
#include <vector>

namespace daruvel::cli {

struct StationsOptions {
    std::vector<std::int64_t> ids;
    FuelType fuel = FuelType::gazole;
    std::optional<std::string> now;
    OutputOptions output;
};

// Fetches the stations with the given ids, stores them and prints them in the client's order.
int runStations(const FuelAPI& api, const StationsOptions& options, LocalDatabase& database);

}  // namespace daruvel::cli
