/*
 * Checks six colour filters in two ways. CheckWorkedColors compares hand-worked rows of
 * parameters, input and expected colour, where empty parameters mean the filter's defaults and a
 * single number stands for three equal channels. CheckPixelFormula then compares the filter with a
 * formula written out here, for ordinary and extreme parameters. The formulas work in integers, so
 * the order of multiplying, dividing and clamping is part of what is tested.
 */
#include <algorithm>
#include <cstdlib>

#include "tests/support/pixel_formula.h"
#include "tests/support/worked_colors.h"

namespace qor {
namespace {

TEST_CASE("Light Strip") {
  CheckWorkedColors("LightStrip", {
                                      {{}, {200, 100, 0}, {228, 128, 28}},
                                      {{100, 0}, {200, 100, 0}, 255},
                                      {{0, 0}, {200, 100, 0}, 0},
                                      {{50, 200}, {200, 100, 0}, {255, 128, 0}},
                                      {{50, 49}, {101, 100, 99}, 128},  // -49 / 50 truncates to 0.
                                  });
  const auto formula = [](const Sample& s) {
    // With 50 and 50, the red of {200, 100, 0} gives (200 - 100) * 50 / 50 + 50 * 256 / 100 = 228.
    // Multiplying first keeps the fraction until the division. The result may leave 0 to 255:
    // parameter 100 alone adds 256, for which the table expects 255.
    return (s.value - (s.r + s.g + s.b) / 3) * s.parameters[1] / 50 + s.parameters[0] * 256 / 100;
  };
  CheckPixelFormula("LightStrip", formula, {{37, 71}, {100, 200}, {-33, -450}, {INT32_MAX, INT32_MIN}});
}

TEST_CASE("Mono Render") {
  CheckWorkedColors("MonoRender", {
                                      {{}, 100, 95},  // The weights add up to 330 of 360.
                                      {{}, 255, 244},
                                      {{}, 0, 0},
                                      {{}, {200, 100, 50}, 143},
                                      {{}, {255, 0, 0}, 137},
                                      {{}, {0, 255, 0}, 74},
                                      {{}, {0, 0, 255}, 31},
                                      {{100, 0}, {200, 100, 50}, 137},
                                      {{100, 0}, {0, 0, 255}, 63},
                                      {{50, 100}, {200, 100, 50}, 200},
                                      {{180, 100}, {200, 100, 50}, 100},
                                      {{310, 100}, {200, 100, 50}, 50},
                                      {{115, 100}, {200, 100, 50}, 136},
                                      {{245, 100}, {200, 100, 50}, 67},
                                      {{100, 50, 200}, 100, 190},
                                      {{100, 50, 200}, {200, 100, 50}, 255},
                                      {{0, 100}, {200, 100, 50}, 116},
                                      {{360, 100}, {200, 100, 50}, 29},
                                      {{50, 200, 50}, {255, 0, 0}, 127},  // Clamped before it is halved.
                                  });
  const auto formula = [](const Sample& s) {
    // 64 bits are needed, because the last row passes INT32_MIN, and subtracting a peak from that
    // would overflow 32 bits.
    const int64_t spectrum = s.parameters[0], strength = s.parameters[1];
    // A triangle of height 360 at its peak that reaches 0 at a distance of 120. At 100 the weights
    // are 210, 120 and 0, the 330 in the first row of the table.
    const auto weight = [&](int peak) { return std::max<int64_t>(0, 3 * (120 - std::abs(spectrum - peak))); };
    // Each term is cut off on its own. For gray 100 at spectrum 100 that makes 58 + 33 = 91, and
    // half of this with half of the luminance, 100, gives 95.
    const int64_t mix = weight(50) * s.r / 360 + weight(180) * s.g / 360 + weight(310) * s.b / 360;
    // A strength above 100 gives the plain luminance a negative share. For red 255 with {50, 200,
    // 50} the sum is 383, clamped to 255 and then halved to 127. Without the clamp it would be
    // 191.
    return Clamp((strength * mix + (100 - strength) * ((2 * s.r + s.g + s.b) >> 2)) / 100) * s.parameters[2] / 100;
  };
  CheckPixelFormula("MonoRender", formula,
                    {{100, 50, 100}, {245, 200, 77}, {400, -70, 330}, {INT32_MIN, INT32_MIN, 90}});
}

TEST_CASE("Chroma Lift") {
  CheckWorkedColors("ChromaLift", {
                                      {{}, 140, 0},
                                      {{}, {120, 100, 80}, {91, 59, 27}},
                                      {{}, {255, 0, 0}, 255},
                                      {{0, 0}, {120, 100, 80}, 0},
                                      {{30, 40, 0}, {0, 1, 0}, {72, 82, 160}},  // The negative luminance rounds down.
                                  });
  const auto formula = [](const Sample& s) {
    const int64_t shift = s.parameters[2];
    // At a shift of 50 the three offsets are 0. At 0 they are -20, -15 and +35.
    const int64_t c[] = {s.r + (40 * shift - 2000) / 100, s.g + (30 * shift - 1500) / 100,
                         s.b + (3500 - 70 * shift) / 100};
    // The shift rounds down, where a division would round towards 0. For {0, 1, 0} with a shift of
    // 0 the sum is -19, which gives -5 instead of -4.
    const int64_t luminance = (2 * c[0] + c[1] + c[2]) >> 2;
    const int64_t chroma = std::abs(c[0] - luminance) + std::abs(c[1] - luminance) + std::abs(c[2] - luminance);
    // The first term is the same for all channels, and the second sets them apart. For {120, 100,
    // 80} the luminance is 105 and the chroma 45, so red becomes 30 * 45 / 20 + 40 * 15 / 25 = 67
    // + 24 = 91.
    return s.parameters[0] * chroma / 20 + s.parameters[1] * (c[s.channel] - luminance) / 25;
  };
  CheckPixelFormula("ChromaLift", formula,
                    {{30, 40, 50}, {7, 13, 0}, {9, 100, 100}, {5, 9, 52}, {11, 3, 46}, {1, -2, 3000}, {-3, 140, -90}});
}

TEST_CASE("Glint/Ember") {
  CheckWorkedColors("GlintEmber", {
                                      {{}, {120, 100, 80}, {120, 100, 80}},
                                      {{100, 0}, {120, 100, 80}, 100},
                                      {{200}, {120, 100, 80}, {150, 104, 46}},
                                      {{0}, {120, 100, 80}, {90, 96, 114}},
                                      {{94}, {120, 100, 80}, {120, 100, 82}},
                                      {{106}, {120, 100, 80}, {120, 100, 78}},
                                      {{0}, 0, {0, 0, 34}},
                                      {{100, 200}, {120, 100, 80}, {140, 100, 60}},
                                      {{100, 50}, {101, 100, 99}, 100},
                                  });
  const auto formula = [](const Sample& s) {
    const int64_t temperature = s.parameters[0], mean = (s.r + s.g + s.b) / 3;
    // All three are 0 at a temperature of 100. Small steps vanish in the division: at 94 red and
    // green stay at 0, and blue gets 102 / 100 = 1.
    const int64_t offsets[] = {(15 * temperature - 1500) / 100, (2 * temperature - 200) / 100,
                               17 * (100 - temperature) / 100};
    // The offset counts twice, once directly and once inside the scaled distance from the mean.
    // That is why blue goes from 80 to 82 at temperature 94: 100 + 1 + (80 + 1 - 100).
    return mean + offsets[s.channel] + s.parameters[1] * (s.value + offsets[s.channel] - mean) / 100;
  };
  CheckPixelFormula("GlintEmber", formula, {{0, 200}, {163, 37}, {9000, -97}, {-250, INT32_MAX}});
}

TEST_CASE("Palette Shaper") {
  CheckWorkedColors("PaletteShaper", {
                                         {{}, 128, {172, 158, 125}},
                                         {{}, {120, 100, 80}, {136, 119, 79}},
                                         {{}, 0, 0},
                                         {{}, 255, 255},
                                         {{0}, {120, 100, 80}, {133, 119, 86}},
                                         {{20, 70, 0, 0, 0}, 128, 92},
                                         {{}, 99, {123, 109, 76}},
                                         {{20, 0}, {120, 100, 80}, {187, 171, 134}},
                                         {{100, 100, 0, 0, 0}, {200, 50, 50}, {194, 0, 0}},
                                     });
  const auto formula = [](const Sample& s) {
    const int64_t luminance = (2 * s.r + s.g + s.b) >> 2;
    // 180 is taken off here and put back below, so the contrast in between turns about 180 and
    // leaves that level unchanged.
    const int64_t muted = (s.value - luminance) * s.parameters[0] / 120 + luminance - 180;
    // The last three parameters run from blue to red, so red reads index 4. For gray 128 with the
    // defaults, -52 * 170 / 100 is -88, and red becomes -88 + 240 / 3 + 180 = 172.
    return muted * (s.parameters[1] + 100) / 100 + s.parameters[4 - s.channel] / 3 + 180;
  };
  CheckPixelFormula("PaletteShaper", formula,
                    {{20, 70, 100, 200, 240},
                     {100, 100, 0, 255, 31},
                     {-700, -133, -200, 400, -1},
                     {90'000, -99, 0, 0, 0},
                     {50, 2000, 6000, -2000, 9},
                     {INT32_MAX, INT32_MAX, 0, 0, 0}});
}

TEST_CASE("Quill") {
  CheckWorkedColors("Quill",
                    {
                        {{}, {120, 100, 80}, {118, 98, 102}},
                        {{40}, {120, 100, 80}, {119, 99, 98}},
                        {{0}, {120, 100, 80}, {120, 100, 80}},
                        {{100}, {120, 100, 80}, {117, 97, 125}},
                        {{50, 1}, 0, {0, 0, 62}},
                        {{50, 2}, 0, {100, 50, 25}},
                        {{50, 3}, 0, {62, 0, 0}},
                        {{50, 4}, 0, {25, 25, 0}},
                        {{50, 5}, 0, {0, 43, 62}},
                        {{50, 1}, 255, {253, 253, 191}},  // 255 * 255 / 256 truncates to 254.
                        {{50, 2}, 255, {253, 228, 216}},
                        {{50, 3}, 255, {255, 253, 191}},
                        {{50, 4}, 255, {247, 210, 255}},
                        {{50, 5}, 255, {255, 222, 191}},
                        {{40, 1}, 128, 127},
                        {{40, 2}, 128, {167, 137, 122}},
                        {{40, 3}, 128, {167, 127, 102}},
                        {{40, 4}, 128, {135, 120, 120}},
                        {{40, 5}, 128, {127, 132, 127}},
                        {{40, 6}, 128, {127, 132, 127}},  // A set that does not exist is the nearest that does.
                        {{40, INT32_MIN}, 128, 127},
                    });
  const auto formula = [](const Sample& s) {
    constexpr int kRanges[5][3][2] = {{{0, 255}, {0, 255}, {50, 205}},
                                      {{80, 255}, {40, 235}, {20, 225}},
                                      {{50, 285}, {0, 255}, {0, 205}},
                                      {{20, 250}, {20, 220}, {-20, 260}},
                                      {{-30, 285}, {35, 230}, {50, 205}}};
    // The set counts from 1 and indexes the table unchecked, so the rows below must stay within 1
    // to 5. Sets beyond that are covered by the last two worked colours.
    const auto [low, high] = kRanges[s.parameters[1] - 1][s.channel];
    const int64_t strength = s.parameters[0];
    // At a strength of 40 the original drops out, and above that it is subtracted. Blue 80 in set
    // 1 maps to 50 + 80 * 155 / 256 = 98, and strength 50 gives (50 * 98 - 10 * 80) / 40 = 102.
    return (strength * (low + s.value * (high - low) / 256) + (40 - strength) * s.value) / 40;
  };
  CheckPixelFormula("Quill", formula, {{50, 1}, {100, 2}, {33, 3}, {-170, 4}, {61, 5}, {INT32_MIN, 5}});
}

}  // namespace
}  // namespace qor
