#pragma once
// Long texts that pages repeat, each kept with what was made of it.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace daruvel {

// Up to `bound` texts, each with its value, then all forgotten at once. References to a value
// stay valid until a text is kept past the bound.
template <class Value, std::size_t bound = 512>
class KeptTexts {
public:
    const Value* find(std::string_view text) const
    {
        const auto found = kept_.find(text);
        return found == kept_.end() ? nullptr : &found->second;
    }

    const Value& keep(std::string_view text, Value value)
    {
        if (kept_.size() == bound) kept_.clear();
        return kept_.emplace(text, std::move(value)).first->second;
    }

private:
    struct TextHash {
        using is_transparent = void;
        // Four words a step in lanes of their own, mixed at the end: the texts run to hundreds
        // of bytes, which std::hash reads byte by byte at several times the cost.
        std::size_t operator()(std::string_view key) const
        {
            constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15;
            std::array<std::uint64_t, 4> lanes{key.size(), 1, 2, 3};
            const auto step = [&lanes](const char* block) {
                for (std::uint64_t& lane : lanes) {
                    std::uint64_t word = 0;
                    std::memcpy(&word, block, sizeof word);
                    lane = (lane ^ word) * multiplier;
                    block += sizeof word;
                }
            };
            std::size_t at = 0;
            for (; at + sizeof lanes <= key.size(); at += sizeof lanes) step(key.data() + at);
            char tail[sizeof lanes] = {};
            std::memcpy(tail, key.data() + at, key.size() - at);
            step(tail);
            std::uint64_t hash = 0;
            for (const std::uint64_t lane : lanes) {
                hash = (hash ^ lane) * multiplier;
                hash ^= hash >> 29;
            }
            return static_cast<std::size_t>(hash);
        }
    };

    std::unordered_map<std::string, Value, TextHash, std::equal_to<>> kept_;
};

}  // namespace daruvel
