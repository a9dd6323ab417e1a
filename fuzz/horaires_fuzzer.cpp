// The feed's "horaires" text, then what the station sheet and the "open now" filter ask of it.
#include "fuzz_input.hpp"
#include "feed/horaires_parser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto week = daruvel::parseHoraires(daruvel::fuzzText(data, size));
    if (!week) return 0;
    for (const auto& day : week->days()) {
        (void)day.hoursText();
        for (const auto& range : day.ranges) {
            if (range.opening > 1440 || range.closing > 1440) __builtin_trap();
        }
    }
    for (int weekday = 1; weekday <= 7; ++weekday) {
        for (const int minute : {0, 479, 720, 1439}) (void)week->isOpen({weekday, minute});
    }
    return 0;
}
