#include "emulator/random_source.hpp"

namespace daruvel {

std::int64_t RandomSource::between(std::int64_t low, std::int64_t high)
{
    const auto span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    if (span == 0) return static_cast<std::int64_t>(engine_());  // the whole 64-bit range
    // Rejecting the top partial block keeps every value equally likely.
    const auto limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = 0;
    do {
        draw = engine_();
    } while (draw >= limit);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + draw % span);
}

}  // namespace daruvel
