// An answer of the address search, read into place suggestions.
#include "fuzz_input.hpp"
#include "places/address_suggestions.hpp"

#include <cmath>

// Feeds arbitrary bytes to the address decoder and traps on a suggestion whose coordinate leaves
// ±90 by ±180; the negated comparison also catches NaN, which fails every ordering test.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto suggestions = daruvel::decodeAddressSuggestions(daruvel::fuzzText(data, size));
    if (!suggestions) return 0;
    for (const auto& suggestion : *suggestions) {
        const auto& at = suggestion.coordinate;
        if (!(std::abs(at.latitude) <= 90 && std::abs(at.longitude) <= 180)) __builtin_trap();
    }
    return 0;
}
