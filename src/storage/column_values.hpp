#pragma once

#include "model/timestamp.hpp"

#include <cmath>
#include <cstdint>

namespace daruvel {

// How times and prices are kept in columns: Unix seconds, and thousandths of a euro so that
// equal prices compare equal.

inline std::int64_t unixSeconds(Timestamp instant)
{
    return std::chrono::floor<std::chrono::seconds>(instant.time_since_epoch()).count();
}

inline Timestamp fromUnixSeconds(std::int64_t seconds)
{
    return Timestamp(std::chrono::seconds(seconds));
}

inline std::int64_t millis(double euros)
{
    return std::llround(euros * 1000);
}

inline double fromMillis(std::int64_t millis)
{
    return static_cast<double>(millis) / 1000;
}

}  // namespace daruvel
