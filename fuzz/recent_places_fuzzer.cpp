// The stored recent places; what decodes and encodes again decodes to the same list.
#include "fuzz_input.hpp"
#include "places/recent_places.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto recents = daruvel::decodeRecents(daruvel::fuzzText(data, size));
    const auto encoded = daruvel::encodeRecents(recents);
    if (!encoded.empty() && daruvel::decodeRecents(encoded) != recents) __builtin_trap();
    return 0;
}
