/*
 * Maps RGB colours to what a terminal can show and wraps text in the matching foreground escape
 * codes. The palette search takes the nearest entry of the colour cube and the nearest grey, then
 * keeps whichever lies closer. The functions hold no state.
 */
#include "cli/ansi_color.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace daruvel::cli {

namespace {

constexpr std::array<int, 6> cubeLevels{0, 95, 135, 175, 215, 255};

int nearestCubeStep(int channel)
{
    int best = 0;
    for (int step = 1; step < 6; ++step) {
        // The strict comparison leaves ties on the lower level: 115 is 20 away from both 95 and
        // 135, so step 1 stays.
        if (std::abs(cubeLevels[step] - channel) < std::abs(cubeLevels[best] - channel))
            best = step;
    }
    return best;
}

int squaredDistance(RgbColor color, int red, int green, int blue)
{
    const int dr = color.red - red, dg = color.green - green, db = color.blue - blue;
    return dr * dr + dg * dg + db * db;
}

}  // namespace

int xtermPaletteIndex(RgbColor color)
{
    const int r = nearestCubeStep(color.red);
    const int g = nearestCubeStep(color.green);
    const int b = nearestCubeStep(color.blue);
    const int cubeIndex = 16 + 36 * r + 6 * g + b;
    const int cubeDistance = squaredDistance(color, cubeLevels[r], cubeLevels[g], cubeLevels[b]);

    // The grey ramp runs 8, 18, … 238 at indices 232 to 255.
    const int average = (color.red + color.green + color.blue) / 3;
    // Adding 5 before dividing rounds to the nearest grey: an average of 128 gives 125 / 10 = 12,
    // hence grey 128. The clamp keeps 250, which gives 24, on the last step, 23.
    const int greyStep = std::clamp((average - 8 + 5) / 10, 0, 23);
    const int grey = 8 + 10 * greyStep;
    const int greyDistance = squaredDistance(color, grey, grey, grey);
    // On equal distances the cube colour wins.
    return greyDistance < cubeDistance ? 232 + greyStep : cubeIndex;
}

std::string painted(std::string_view text, RgbColor color, ColorDepth depth)
{
    switch (depth) {
        case ColorDepth::none:
            return std::string(text);
        case ColorDepth::palette256:
            return "\x1b[38;5;" + std::to_string(xtermPaletteIndex(color)) + 'm' +
                   std::string(text) + "\x1b[39m";
        case ColorDepth::trueColor:
            return "\x1b[38;2;" + std::to_string(color.red) + ';' + std::to_string(color.green) +
                   ';' + std::to_string(color.blue) + 'm' + std::string(text) + "\x1b[39m";
    }
    return std::string(text);
}

}  // namespace daruvel::cli
