/*
 * Converts bytes to base64 text and back, three bytes to four characters at a time, through a
 * 24-bit group filled from the top. Encoding indexes kAlphabet, and decoding uses the inverse
 * table computed from it at compile time, so the two directions cannot disagree.
 */
#include "settings/base64.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace daruvel {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int kInvalid = -1;

constexpr std::array<int, 256> decodingTable()
{
    std::array<int, 256> table{};
    // Characters outside the alphabet stay invalid, '=' included, which is how padding in the
    // wrong place gets refused.
    table.fill(kInvalid);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    }
    return table;
}

constexpr std::array<int, 256> kDecoding = decodingTable();

}  // namespace

std::string base64Encode(std::string_view bytes)
{
    std::string text;
    // Rounds up to whole groups: 4 bytes reserve (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            const auto byte = j < count ? static_cast<unsigned char>(bytes[i + j]) : 0U;
            group = (group << 8) | byte;
        }
        for (std::size_t j = 0; j < 4; ++j) {
            // count bytes fill count + 1 characters and '=' takes the rest: "M" (0x4D) makes the
            // group 0x4D0000, sextets 19 and 16, so "TQ==".
            text += j <= count ? kAlphabet[(group >> (18 - 6 * j)) & 0x3F] : '=';
        }
    }
    return text;
}

std::optional<std::string> base64Decode(std::string_view text)
{
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::size_t padding = 0;
        // Only the last group may be padded. "TWE=" gives 1 and "TQ==" gives 2; "T===" also gives
        // 2, and its second character then fails the table lookup.
        if (last) padding = text[i + 3] != '=' ? 0 : text[i + 2] != '=' ? 1 : 2;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4 - padding; ++j) {
            const int sextet = kDecoding[static_cast<unsigned char>(text[i + j])];
            if (sextet == kInvalid) return std::nullopt;
            group |= static_cast<std::uint32_t>(sextet) << (18 - 6 * j);
        }
        // Bits under the padding must be zero, so each byte string has one text.
        if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0)) {
            return std::nullopt;
        }
        for (std::size_t j = 0; j < 3 - padding; ++j) {
            bytes += static_cast<char>((group >> (16 - 8 * j)) & 0xFF);
        }
    }
    return bytes;
}

}  // namespace daruvel
