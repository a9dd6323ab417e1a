#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace daruvel {

// Whether two short texts are the same, compared in 8-byte words where they are that long (the
// last word may overlap the one before it): the decoder matches every key of every record and
// every service name, and a call to memcmp costs more than comparing their few bytes.
inline bool sameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    constexpr std::size_t wordSize = sizeof(std::uint64_t);
    if (a.size() < wordSize) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    const auto sameWordAt = [&](std::size_t at) {
        std::uint64_t left = 0;
        std::uint64_t right = 0;
        std::memcpy(&left, a.data() + at, wordSize);
        std::memcpy(&right, b.data() + at, wordSize);
        return left == right;
    };
    for (std::size_t at = 0; at + wordSize < a.size(); at += wordSize)
        if (!sameWordAt(at)) return false;
    return sameWordAt(a.size() - wordSize);
}

}  // namespace daruvel
