// A feed page, then every station its records make, as a search does.
#include "fuzz_input.hpp"
#include "feed/feed_record.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto page = daruvel::decodePage(daruvel::fuzzText(data, size), 100);
    if (!page) return 0;
    for (auto& record : page->results) {
        const auto copied = daruvel::makeStation(record);
        const auto moved = daruvel::makeStation(std::move(record));
        if (copied.has_value() != moved.has_value()) __builtin_trap();
    }
    return 0;
}
