// Opening and closing times as the feed writes them.
#include "fuzz_input.hpp"
#include "model/week_schedule.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto minutes = daruvel::parseClockMinutes(daruvel::fuzzText(data, size));
    if (minutes && *minutes > 1440) __builtin_trap();
    return 0;
}
