#pragma once

#include <cstdint>
#include <random>

namespace daruvel {

// Seeded randomness that gives the same numbers with every standard library: the engine is
// fully specified by the standard, the distributions (which are not) are written here.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : engine_(seed) {}

    // Uniform in [0, 1), from the top 53 bits of one draw.
    double uniform() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    double uniform(double low, double high) { return low + (high - low) * uniform(); }

    // Uniform in [low, high], both included.
    std::int64_t between(std::int64_t low, std::int64_t high);

    bool chance(double probability) { return uniform() < probability; }

private:
    std::mt19937_64 engine_;
};

}  // namespace daruvel
