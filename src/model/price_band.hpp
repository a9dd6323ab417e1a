#pragma once

namespace daruvel {

// The prices that are real prices, in euros per litre. At or below the lower bound is a
// placeholder the feed publishes; above the upper one too (9.999 stands in during shortages),
// and no fuel sold in France comes near it. The feed and the history import both hold to it.
struct PriceBand {
    static constexpr double lowerExclusive = 0.3;
    static constexpr double upperInclusive = 5.0;

    static constexpr bool contains(double euros)
    {
        return euros > lowerExclusive && euros <= upperInclusive;
    }
};

}  // namespace daruvel
