/*
 * These tests hold the encoder and the decoder to one strict form of Base64, where each byte
 * string has exactly one accepted text. Known pairs check both directions, a round trip covers all
 * byte values, and malformed texts must decode to nullopt.
 */
#include "settings/base64.hpp"

#include <gtest/gtest.h>

namespace daruvel {
namespace {

TEST(Base64, MatchesTheStandardTestVectors)
{
    const struct {
        std::string_view bytes;
        std::string_view text;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string_view("\0\xff\xfe", 3), "AP/+"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base64Encode(c.bytes), c.text);
        EXPECT_EQ(base64Decode(c.text), c.bytes) << c.text;
    }
}

TEST(Base64, RoundTripsEveryByteValue)
{
    std::string bytes;
    for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
    // Lengths 256 down to 252 leave remainders of 1, 0, 2, 1 and 0 when divided by 3, so each
    // padding case is met.
    for (std::size_t length = 0; length <= 4; ++length) {
        const auto slice = bytes.substr(0, bytes.size() - length);
        EXPECT_EQ(base64Decode(base64Encode(slice)), slice) << slice.size();
    }
}

TEST(Base64, RejectsWhatIsNotCanonicalPaddedBase64)
{
    // Zh== and Zm9= have valid characters and length, but their last digit sets bits that no byte
    // uses: h is 33, or 100001, and only its top two bits belong to the byte.
    for (const std::string_view text :
         {"Zg", "Zg=", "Zm9v\n", "Zm-v", "Zg==Zg==", "=Zm9", "Z===", "Zh==", "Zm9=", "Zm 9v"}) {
        EXPECT_EQ(base64Decode(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace daruvel
