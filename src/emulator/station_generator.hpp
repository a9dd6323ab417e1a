#pragma once

#include "places/gazetteer.hpp"

#include <chrono>
#include <cstdint>
#include <string>

namespace daruvel {

struct GeneratorOptions {
    std::int64_t stations = 10'000;
    std::uint64_t seed = 1;
    std::chrono::sys_seconds now;  // update dates lie before it

    friend bool operator==(const GeneratorOptions&, const GeneratorOptions&) = default;
};

// A made-up but plausible France as a JSON array of feed records: stations around real towns,
// more where more people live, with the portal's keys, value forms and oddities (missing
// fuels, old prices, shortages, past-midnight and malformed opening hours, a few records
// without a position). The same options and gazetteer always give the same bytes.
std::string generateStations(const GeneratorOptions& options,
                             const Gazetteer& gazetteer = Gazetteer::bundled());

}  // namespace daruvel
