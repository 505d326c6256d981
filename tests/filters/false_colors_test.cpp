// Fever Visions, Tone Flip and Heat Sight.

#include <algorithm>
#include <cmath>

#include "tests/support/pixel_formula.h"
#include "tests/support/worked_colors.h"

namespace qor {
namespace {

constexpr Rgb kOrange{200, 100, 50};

TEST_CASE("Fever Visions on flat colours") {
  // With the defaults orange is read at offsets 0, 1 and 3: red | blue gives 250, 251 and 255, on
  // average 252, green ^ blue 84 and green & red 65. Colour sets 0 and 7 do not exist and leave
  // the image as it was.
  CheckWorkedColors("FeverVisions", {
                                        {{}, kOrange, {252, 84, 65}},
                                        {{2}, kOrange, {84, 65, 252}},
                                        {{3}, kOrange, {237, 65, 142}},
                                        {{4}, kOrange, {18, 190, 171}},
                                        {{5}, kOrange, {250, 65, 84}},
                                        {{6}, kOrange, {250, 255, 255}},
                                        {{1}, 255, {255, 0, 255}},
                                        {{6, 0}, 0, {51, 100, 102}},
                                        {{0}, kOrange, kOrange},
                                        {{7}, kOrange, kOrange},
                                    });
}

TEST_CASE("Fever Visions with an unknown colour set writes nothing, whatever the host's destination holds") {
  Host host(LoadModule("FeverVisions"));
  Document document{FlatImage(6, 4, kOrange)};
  // The run is made call by call because the destination has to be overwritten after the host has
  // delivered the tile and before Continue. The finished image alone would not tell an untouched
  // destination from one that was written with the source.
  host.Open(document, testhost::NumberedParameters({7}));
  REQUIRE(host.Call(Selector::Prepare) == kSuccess);
  REQUIRE(host.Call(Selector::Start) == kSuccess);
  REQUIRE(host.AdvanceState() == kSuccess);

  const Rect area = ToRect(host.record.outRect);
  const auto row = [&](int32_t y) { return static_cast<uint8_t*>(host.record.outData) + y * host.record.outRowBytes; };
  for (int32_t y = 0; y < area.Height(); ++y) std::fill_n(row(y), 3 * area.Width(), 77);
  REQUIRE(host.Call(Selector::Continue) == kSuccess);
  for (int32_t y = 0; y < area.Height(); ++y) {
    CHECK(std::all_of(row(y), row(y) + 3 * area.Width(), [](uint8_t byte) { return byte == 77; }));
  }
}

// The offsets are added before the bit operations, so they change which bits meet and not just the
// brightness. A stronger blur goes with smaller offsets, in four steps.
int64_t PlainFeverVisions(const Sample& s) {
  const int64_t blur = s.parameters[1];
  const int64_t first = blur >= 35 ? 1 : 2, second = blur >= 49 ? 2 : blur >= 35 ? 3 : blur >= 21 ? 4 : 5;
  int64_t redOrBlue = 0, greenOrRed = 0, masked = 0, both = 0, either = 0;
  for (const int64_t offset : {int64_t{0}, first, second}) {
    const int64_t r = s.blurred[0] + offset, g = s.blurred[1] + offset, b = s.blurred[2] + offset;
    redOrBlue += r | b;
    greenOrRed += g | r;
    masked += r | 50;
    both += g & r;
    either += g ^ b;
  }
  const auto third = [](int64_t sum) { return Clamp(sum / 3); };
  // `either / 6 + 100` is half the mean plus 100: for orange 254 / 6 = 42 gives 142. The last set
  // can pass 255, as with 2 × 250 - 65 = 435.
  const int64_t sets[6][3] = {
      {third(redOrBlue), third(either), third(both)},
      {third(either), third(both), third(redOrBlue)},
      {third(greenOrRed), third(both), either / 6 + 100},
      {255 - third(greenOrRed), 255 - third(both), 255 - third(either)},
      {third(masked), third(both), third(either)},
      {third(masked), 2 * third(masked) - third(both), 2 * third(masked) - third(either)},
  };
  // Sets count from 1 to 6; any other number would index outside the table, so the formula is not
  // checked with one.
  return sets[s.parameters[0] - 1][s.channel];
}

TEST_CASE("Fever Visions follows its formula, on both sides of each change of offsets") {
  // The second values lie on or beside the limits 21, 35 and 49, and the blur radius is a seventh
  // of them.
  CheckPixelFormula("FeverVisions", PlainFeverVisions,
                    {{1, 49}, {2, 48}, {3, 20}, {4, 21}, {5, 34}, {6, -9}, {5, INT32_MIN}},
                    [](const View& v) { return v.Blurred(static_cast<int>(v.shared.parameters[1] / 7)); });
}

TEST_CASE("Tone Flip on flat colours") {
  CheckWorkedColors("ToneFlip", {
                                    {{}, kOrange, {98, 196, 98}},
                                    {{50, 2}, kOrange, {157, 59, 157}},
                                    {{50, 3}, kOrange, {255, 184, 134}},
                                    {{50, 4}, kOrange, {97, 0, 0}},
                                    {{50, 5}, kOrange, {0, 71, 121}},
                                    {{50, 6}, kOrange, {158, 255, 255}},
                                    {{0, 3}, kOrange, {63, 0, 0}},
                                    {{-1, 1}, kOrange, 0},
                                });
}

// Up to method 2 the curve bends each channel by itself; from 3 on all channels shift by what it
// does to the luminance. At time 50 a value of 200 gives min(200, 50) × 100 / 51 = 98. The product
// 5 × INT32_MAX needs int64_t. A time of -1 would divide by zero here, so it is tested on a flat
// colour instead, where black is expected.
int64_t PlainToneFlip(const Sample& s) {
  const int64_t time = s.parameters[0], method = s.parameters[1];
  const auto curve = [&](int64_t v) { return Clamp(100 * std::min(v, 5 * time - v) / (time + 1)); };
  if (method <= 2) return method == 2 ? 255 - curve(s.value) : curve(s.value);
  const int64_t luminance = (2 * s.r + s.g + s.b) >> 2;
  const int64_t target = method == 4 || method == 6 ? 255 - curve(luminance) : curve(luminance);
  const int64_t shifted = Clamp(s.value + target - luminance);
  return method >= 5 ? 255 - shifted : shifted;
}

TEST_CASE("Tone Flip follows its formula") {
  CheckPixelFormula("ToneFlip", PlainToneFlip,
                    {{100, -2}, {13, 2}, {77, 4}, {31, 6}, {300, 8}, {INT32_MAX, 3}, {INT32_MIN, 4}, {-2, 6}});
}

TEST_CASE("Heat Sight grows hotter from the centre outward") {
  const Image heat = Filtered("HeatSight", FlatImage(1000, 800, kOrange));
  // At the centre the distance is its least, 10000 / 1000 = 10, and the heat clamps to 0: sin 1 ×
  // 155 = 130 and sin 2 × 205 = 186. In the corner the sines of red and green are negative, which
  // ends at 0.
  CHECK(PixelOf(heat, 500, 400) == Rgb{130, 186, 0});
  CHECK(PixelOf(heat, 0, 0) == Rgb{0, 0, 216});
}

// The blur is a percentage without limits: 437 gives the pixel's own value a weight of -337. The
// centre is a whole pixel, and the distance loses its fraction before it enters the heat.
int64_t PlainHeatSight(const Sample& s) {
  const int64_t blur = s.parameters[1];
  const auto mixed = [&](int64_t value, size_t c) { return (value * (100 - blur) + s.blurred[c] * blur) / 100; };
  const int64_t lightness = (2 * mixed(s.r, 0) + mixed(s.g, 1) + mixed(s.b, 2)) >> 2;
  const int64_t dx = s.at.x - (s.area.left + s.area.right) / 2, dy = s.at.y - (s.area.top + s.area.bottom) / 2;
  const int least = 10000 / s.area.Width();
  const int64_t distance = std::min(std::sqrt(150 * (dx * dx + dy * dy)) * 24.0 / s.area.Width() + least, 255.0);
  const double heat = Clamp(lightness + (distance - 128) * s.parameters[2] / 50);
  const int64_t k = s.parameters[0] + 30;
  // Red and green start one radian apart; blue starts at 0 and rises at a third of their speed.
  const double angles[] = {heat / k + 1.0, heat / k + 2.0, heat / (3 * k)};
  return static_cast<int64_t>(std::sin(angles[s.channel]) * (255 - (mixed(s.value, s.channel) >> 1)));
}

TEST_CASE("Heat Sight follows its formula") {
  // -47 makes `k` -17, so the angles run backwards, and INT32_MAX + 30 fits 64 bits only. The blur
  // radius stays 8, as the second value sets just the mixture.
  CheckPixelFormula("HeatSight", PlainHeatSight,
                    {{30, 50, 60},
                     {0, 100, 100},
                     {-47, 437, -75},
                     {30, INT32_MIN, 60},
                     {9, 123'456'789, -4000},
                     {INT32_MAX, 50, INT32_MIN}},
                    [](const View& v) { return v.Blurred(8); });
}

}  // namespace
}  // namespace qor
