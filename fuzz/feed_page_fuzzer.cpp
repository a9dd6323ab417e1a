// A feed page, then every station its records make, as a search does; the feed client's
// one-pass decoder must give the same stations, or fail with the same words.
#include "feed/feed_record.hpp"
#include "fuzz_input.hpp"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string body(daruvel::fuzzText(data, size));
    auto page = daruvel::decodePage(body, 100);
    const auto decoded = daruvel::decodeStationPage(body, 100);
    if (!page) {
        if (decoded || decoded.error() != page.error()) __builtin_trap();
        return 0;
    }
    daruvel::StationPage expected{page->total_count, {}};
    for (auto& record : page->results) {
        auto copied = daruvel::makeStation(record);
        const auto moved = daruvel::makeStation(std::move(record));
        if (copied.has_value() != moved.has_value()) __builtin_trap();
        if (copied) expected.stations.push_back(std::move(*copied));
    }
    if (!decoded || *decoded != expected) __builtin_trap();
    return 0;
}
