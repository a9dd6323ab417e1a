/*
 * Checks the colour given to a price from its place between the cheapest and the dearest, and the
 * HSV to RGB conversion behind it. Without a usable spread there is no shade, and the RGB colour
 * falls back to systemGreen.
 */
#include "ranking/price_color.hpp"

#include <gtest/gtest.h>

namespace daruvel {
namespace {

const PriceStats spread{.min = 1.70, .max = 1.90, .average = 1.80, .count = 3};

TEST(PriceColor, HueRunsFromGreenAtTheCheapestToRedAtTheDearest)
{
    // The hue falls linearly from 0.36 to 0: 1.80 is halfway, hence 0.18. Prices outside the range
    // are clamped to its ends. At value 0.82 and saturation 0.85, the strongest channel is 0.82 ×
    // 255 ≈ 209 and the weakest 0.123 × 255 ≈ 31.
    const struct {
        const char* name;
        double price;
        double hue;
        RgbColor rgb;
    } cases[] = {
        {"minimum", 1.70, 0.36, {31, 209, 60}},
        {"halfway", 1.80, 0.18, {195, 209, 31}},
        {"maximum", 1.90, 0.0, {209, 31, 31}},
        {"below the minimum", 1.50, 0.36, {31, 209, 60}},
        {"above the maximum", 2.10, 0.0, {209, 31, 31}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(priceHue(c.price, spread)) << c.name;
        EXPECT_NEAR(*priceHue(c.price, spread), c.hue, 1e-12) << c.name;
        EXPECT_EQ(priceShade(c.price, spread)->saturation, 0.85) << c.name;
        EXPECT_EQ(priceShade(c.price, spread)->value, 0.82) << c.name;
        EXPECT_EQ(priceRgb(c.price, spread), c.rgb) << c.name;
    }
}

TEST(PriceColor, PlainGreenWithoutASpread)
{
    // Missing statistics, equal bounds and reversed bounds all count as no spread.
    const std::optional<PriceStats> noSpread[] = {
        std::nullopt,
        PriceStats{.min = 1.8, .max = 1.8, .average = 1.8, .count = 4},
        PriceStats{.min = 1.9, .max = 1.8, .average = 1.85, .count = 2},
    };
    for (const auto& stats : noSpread) {
        EXPECT_EQ(priceShade(1.80, stats), std::nullopt);
        EXPECT_EQ(priceRgb(1.80, stats), systemGreen);
    }
}

TEST(PriceColor, HsvToRgbAroundTheCircle)
{
    // Hue 1 wraps round to red, and 127.5 rounds up to 128.
    const struct {
        HsvColor hsv;
        RgbColor rgb;
    } cases[] = {
        {{0.0, 1, 1}, {255, 0, 0}},       {{1.0 / 6, 1, 1}, {255, 255, 0}},
        {{1.0 / 3, 1, 1}, {0, 255, 0}},   {{0.5, 1, 1}, {0, 255, 255}},
        {{2.0 / 3, 1, 1}, {0, 0, 255}},   {{5.0 / 6, 1, 1}, {255, 0, 255}},
        {{1.0, 1, 1}, {255, 0, 0}},       {{0.25, 0, 0.5}, {128, 128, 128}},
        {{0.0, 0, 0}, {0, 0, 0}},         {{0.999999999, 1, 1}, {255, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toRgb(c.hsv), c.rgb) << c.hsv.hue << ' ' << c.hsv.saturation << ' '
                                       << c.hsv.value;
    }
}

}  // namespace
}  // namespace daruvel
