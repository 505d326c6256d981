// Step Cascade, Chalk Wash, Poster Burst and Fever Strokes.

#include <cmath>
#include <cstdlib>

#include "tests/support/pixel_formula.h"
#include "tests/support/plain_blur.h"
#include "tests/support/worked_colors.h"

namespace qor {
namespace {

constexpr Rgb kOrange{200, 100, 50};

// A blur whose radius is one of the parameters, counted in `parts` of a pixel.
BlurStep BlurBy(size_t parameter, int parts) {
  // The division drops the remainder: a parameter of 39 counted in tenths blurs by 3.
  return [=](const View& v) { return v.Blurred(static_cast<int>(v.shared.parameters[parameter] / parts)); };
}

int64_t PlainStepCascade(const Sample& s) {
  // The parameter must not be -1 here, since q divides. That setting is therefore covered by a
  // worked colour alone.
  const int64_t sum = s.blurred[0] + s.blurred[1] + s.blurred[2], q = s.parameters[2] + 1;
  // Averages four roundings to multiples of q, staggered by 2, and doubles what the sum has left
  // over. Grey 100 with q = 81: each rounding gives 3, so 2 * (300 - 243) = 114, and the mean
  // becomes 214.
  const int64_t lift = 2 * (sum - q * ((sum + 6) / q + (sum + 4) / q + (sum + 2) / q + sum / q) / 4);
  const int64_t mean = (sum + 3 * lift) / 3;
  // A parameter of 64 keeps the distance from the mean, and 0 would leave plain grey.
  return mean + (s.blurred[s.channel] + lift - mean) * s.parameters[0] / 64;
}

TEST_CASE("Step Cascade follows its formula") {
  CheckWorkedColors("StepCascade", {
                                       {{}, 100, 214},
                                       {{}, kOrange, {255, 146, 76}},
                                       {{64, 20, 0}, kOrange, kOrange - 6},
                                       {{64, 20, -1}, kOrange, kOrange - 6},
                                   });
  CheckPixelFormula("StepCascade", PlainStepCascade,
                    {{90, 20, 80}, {200, 100, 150}, {-301, 9, 2}, {999, 39, 5000}, {INT32_MIN, 20, INT32_MAX}},
                    BlurBy(1, 10));
}

// Each channel moves halfway to its blurred value where that is brighter and never gets darker by
// it. Flat orange has a lightness of (400 + 100 + 50) >> 2 = 137, so red becomes (200 + 137) >> 1
// = 168 before contrast and brightness.
int64_t PlainChalkWash(const Sample& s) {
  const auto lifted = [&](int64_t value, size_t c) { return (value + std::max(value, s.blurred[c])) >> 1; };
  const int64_t lightness = (2 * lifted(s.r, 0) + lifted(s.g, 1) + lifted(s.b, 2)) >> 2;
  return ((lifted(s.value, s.channel) + lightness) >> 1) * (s.parameters[1] + 100) / 100 + s.parameters[0];
}

TEST_CASE("Chalk Wash follows its formula") {
  REQUIRE(Evaluate(PlainChalkWash, {25, 30}, kOrange, {150, 120, 60}) == Rgb{246, 187, 152});
  CheckWorkedColors("ChalkWash", {{{0, 0}, kOrange, {168, 118, 93}}, {{0, 100}, kOrange, {255, 236, 186}}});
  CheckPixelFormula(
      "ChalkWash", PlainChalkWash,
      {{25, 30, 10}, {-90, 100, 27}, {300, -217, 3}, {INT32_MAX, INT32_MIN, 10}, {INT32_MIN, INT32_MAX, 10}},
      BlurBy(2, 2));
}

int64_t PlainPosterBurst(const Sample& s) {
  // The 13 levels cover 0 to 255 in steps of 20, as 255 / 20 = 12. They climb to 240 and fold back
  // down, so bright tones turn dark again.
  constexpr int64_t kLevels[] = {0, 40, 80, 120, 160, 200, 240, 232, 192, 152, 112, 72, 32};
  const auto poster = [&](size_t c) { return kLevels[s.blurred[c] / 20]; };
  const int64_t grey = (2 * poster(0) + poster(1) + poster(2)) >> 2;
  const int64_t colorfulness = std::abs(poster(0) - grey) + std::abs(poster(1) - grey) + std::abs(poster(2) - grey);
  // Orange has the levels 112, 200 and 80, a grey of 126 and a colourfulness of 134. At the
  // defaults red is 20 * 134 / 20 + 50 * (112 - 126) / 25 = 106. A grey has no colourfulness and
  // turns black.
  return s.parameters[1] * colorfulness / 20 + s.parameters[2] * (poster(s.channel) - grey) / 25;
}

TEST_CASE("Poster Burst follows its formula") {
  CheckWorkedColors("PosterBurst", {{{}, kOrange, {106, 255, 42}}, {{0, 100, 300}, 130, 0}});
  CheckPixelFormula("PosterBurst", PlainPosterBurst, {{80, 20, 50}, {200, 7, 300}, {4, -13, -41}}, BlurBy(0, 5));
}

// Each term alone lies far out of range, and the sign of their sum decides.
TEST_CASE("Poster Burst weighs huge brightness against huge saturation") {
  // In the second row green weighs 670 million against -2960 million and ends at 0. The sum must
  // be formed before clamping and without wrapping at 32 bits.
  CheckWorkedColors("PosterBurst", {
                                       {{80, 1'000'000'000, -100'000'000}, kOrange, 255},
                                       {{80, 100'000'000, -1'000'000'000}, kOrange, {255, 0, 255}},
                                       {{80, -100'000'000, 1'000'000'000}, kOrange, {0, 255, 0}},
                                   });
  CheckPixelFormula("PosterBurst", PlainPosterBurst, {{80, INT32_MAX, INT32_MIN}, {80, -300'000'000, 900'000'000}},
                    BlurBy(0, 5));
}

int64_t PlainFeverStrokes(const Sample& s) {
  const int64_t grey = (s.blurred[0] + s.blurred[1] + s.blurred[2]) / 3, limit = s.parameters[2] / 12;
  // A parameter of 145 brings the period to zero, so it appears among the worked colours and not
  // among the formula's cases.
  const double period = (120 - s.parameters[0]) * 0.02 + 0.5;
  const int64_t line = 128 - static_cast<int64_t>(std::sin(grey / period) * -90.0);
  // With a limit of 5 a channel moves by 15 at most. A negative limit, -50 / 12 = -4, always
  // yields 124 and a shift of -12. The order of min and max matters there, and std::clamp would
  // not allow such bounds.
  return s.value + 3 * std::min(128 + limit, std::max(128 - limit, line)) - 384;
}

TEST_CASE("Fever Strokes follows its formula") {
  REQUIRE(Evaluate(PlainFeverStrokes, {30, 10, 100}, {10, 250, 128}, 128) == Rgb{0, 226, 104});
  CheckWorkedColors("FeverStrokes", {{{}, 100, 85}, {{145}, kOrange, kOrange - 15}, {{30, 10, 11}, kOrange, kOrange}});
  CheckPixelFormula("FeverStrokes", PlainFeverStrokes,
                    {{30, 10, 60}, {255, 1, 1200}, {0, 70, 1200}, {144, 0, -50}, {INT32_MIN, 10, INT32_MIN}},
                    [](const View& v) {
                      // The rectangle is the core grown by 4 pixels on each side whatever the
                      // radius, which goes up to 70 in these cases.
                      const Rect grown = Intersection(GrowRect(v.core, 4, 4), v.pixels.Bounds());
                      return PlainBlur(v.pixels, grown, v.shared.parameters[1], v.rate);
                    });
}

}  // namespace
}  // namespace qor
