// An Overpass answer, then the names it gives a few feed stations around its elements.
#include "fuzz_input.hpp"
#include "names/name_matching.hpp"
#include "names/overpass_answer.hpp"

// Decodes an Overpass answer, puts one station on each element, and traps when matching yields a
// name with neither text nor brand.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto elements = daruvel::readOverpassAnswer(daruvel::fuzzText(data, size));
    if (!elements) return 0;
    std::vector<daruvel::Station> stations;
    for (const auto& element : *elements) {
        daruvel::Station station;
        // Elements without feed ids are numbered by position from 1, so the third gets 3; that may
        // repeat another element's feed id.
        station.id = element.feedIds.empty() ? static_cast<std::int64_t>(stations.size()) + 1
                                             : element.feedIds.front();
        station.latitude = element.position.latitude;
        station.longitude = element.position.longitude;
        stations.push_back(station);
    }
    for (const auto& name : daruvel::matchNames(stations, *elements))
        if (name.name.empty() && !name.brand) __builtin_trap();
    return 0;
}
