/*
 * Views the fuzzer's bytes as text without copying, valid only while they live.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace daruvel {

inline std::string_view fuzzText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace daruvel
