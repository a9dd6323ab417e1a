// The feed's update times; whatever parses and formats back in four-digit years reads the same.
#include "fuzz_input.hpp"
#include "model/internet_date_time.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto instant = daruvel::parseInternetDateTime(daruvel::fuzzText(data, size));
    if (!instant) return 0;
    const auto text = daruvel::formatInternetDateTime(*instant);
    if (text.size() == 20 && daruvel::parseInternetDateTime(text) != instant) __builtin_trap();
    return 0;
}
