/*
 * Checks how a colour becomes a terminal escape sequence: first the choice of a palette index,
 * then the text painted at each colour depth.
 */
#include "cli/ansi_color.hpp"

#include <gtest/gtest.h>

namespace daruvel::cli {
namespace {

TEST(AnsiColor, NearestColourOfThe256Palette)
{
    // Greys fall on the ramp from 232, in steps of 10 from level 8: 128 gives 232 + 12 = 244.
    // Others fall in the cube: {31, 209, 60} is nearest to levels 0, 4 and 1, so 16 + 24 + 1 = 41.
    const struct {
        RgbColor color;
        int index;
    } cases[] = {
        {{0, 0, 0}, 16},         {{255, 255, 255}, 231}, {{255, 0, 0}, 196},
        {{0, 0, 255}, 21},       {{128, 128, 128}, 244}, {{8, 8, 8}, 232},
        {{238, 238, 238}, 255},  {systemGreen, 77},      {{31, 209, 60}, 41},
        {{209, 31, 31}, 160},    {{100, 101, 99}, 241},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(xtermPaletteIndex(c.color), c.index)
            << int(c.color.red) << ',' << int(c.color.green) << ',' << int(c.color.blue);
    }
}

TEST(AnsiColor, PaintsTheForegroundAndRestoresIt)
{
    const RgbColor red{209, 31, 31};
    EXPECT_EQ(painted("1,900 €", red, ColorDepth::none), "1,900 €");
    EXPECT_EQ(painted("1,900 €", red, ColorDepth::palette256), "\x1b[38;5;160m1,900 €\x1b[39m");
    EXPECT_EQ(painted("1,900 €", red, ColorDepth::trueColor),
              "\x1b[38;2;209;31;31m1,900 €\x1b[39m");
}

}  // namespace
}  // namespace daruvel::cli
