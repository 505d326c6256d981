// The tone transfer and the filters that are built on it.

#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "filters/tone/tone_transfer.h"
#include "tests/support/pixel_formula.h"
#include "tests/support/worked_colors.h"

namespace qor {
namespace {

// Brightening scales the value from black, and darkening scales its distance from white; the
// result is then mixed with a plain shift by target - luminance, which weighs divisor - 1 parts.
// For value 100, luminance 100, target 150 and divisor 3, scaling gives 15100 / 101 = 149 and the
// shift 150, so (149 + 300) / 3 = 149. Adding 1 keeps both divisions defined at zero. Equal
// luminance and target take the second branch and return the value unchanged.
int64_t PlainTransfer(int64_t value, int64_t luminance, int64_t target, int divisor) {
  const int64_t scaled = target > luminance ? value * (target + 1) / (luminance + 1)
                                            : 255 - (255 - value) * (luminance + 1) / (target + 1);
  return (scaled + (divisor - 1) * (value + target - luminance)) / divisor;
}

// The transfer of the values from `first` on, one batch of them in each channel.
std::array<int32_t, 3 * Batch::kSize> BatchTransfer(int32_t first, int32_t luminance, int32_t target, int divisor) {
  // Each vector holds four consecutive integers and vector i starts 4 * i further on, so a batch
  // counts upwards from its start value.
  const auto from = [](int32_t value) {
    return Batch::FromIntegers(
        [&](int i) { return _mm_add_epi32(_mm_set1_epi32(value + 4 * i), _mm_setr_epi32(0, 1, 2, 3)); });
  };
  const RgbBatch out = ToneTransfer({from(first), from(first + Batch::kSize), from(first + 2 * Batch::kSize)},
                                    luminance, target, divisor);
  std::array<int32_t, 3 * Batch::kSize> result{};
  // The array is aligned for 32-bit integers only, which is why the store below is the unaligned
  // one. Storing red, green and blue in turn puts the transfer of first + i at index i, as the
  // caller expects.
  auto* lanes = reinterpret_cast<__m128i*>(result.data());
  for (const Batch* channel : {&out.r, &out.g, &out.b}) {
    for (int i = 0; i < Batch::kVectors; ++i) _mm_storeu_si128(lanes++, channel->Integers(i));
  }
  return result;
}

TEST_CASE("the tone transfer, unclamped, for every value, luminance and target") {
  // These rows pin the plain formula to fixed numbers before it serves as the reference for the
  // batches. The extremes matter: luminance 256 with target 0 turns 0 into 255 - 65535 = -65280,
  // and by halves into (-65280 - 256) / 2 = -32768, while 255 with luminance 0 and target 255
  // reaches 32895, more than a signed 16-bit number holds.
  const struct {
    int32_t value, luminance, target, byThirds, byHalves;
  } worked[] = {
      {100, 100, 150, 149, 149}, {200, 100, 150, 266, 274},   {0, 100, 150, 33, 25},       {255, 100, 150, 330, 343},
      {100, 150, 100, 41, 37},   {0, 150, 100, -75, -88},     {255, 150, 100, 221, 230},   {200, 0, 255, 17370, 25827},
      {100, 100, 100, 100, 100}, {0, 256, 0, -21930, -32768}, {255, 0, 255, 22100, 32895},
  };
  for (const auto& w : worked) {
    INFO(w.value, ", ", w.luminance, ", ", w.target);
    CHECK(PlainTransfer(w.value, w.luminance, w.target, 3) == w.byThirds);
    CHECK(PlainTransfer(w.value, w.luminance, w.target, 2) == w.byHalves);
  }

  int wrong = 0;
  for (const int divisor : {2, 3}) {
    // Luminance runs to 256, one past a byte, because the core filters add 1 to the mean and so
    // give white 256.
    for (int32_t luminance = 0; luminance <= 256; ++luminance) {
      for (int32_t target = 0; target <= 255; ++target) {
        for (int32_t first = 0; first < 256; first += 3 * Batch::kSize) {
          const auto out = BatchTransfer(first, luminance, target, divisor);
          // The last round can reach past 255, since three batches need not divide 256 evenly. The
          // second condition leaves those lanes out.
          for (int32_t i = 0; i < 3 * Batch::kSize && first + i < 256; ++i) {
            // Mismatches are counted and checked once at the end, as this line runs 2 * 257 * 256
            // * 256 times, about 34 million.
            wrong += out[i] != PlainTransfer(first + i, luminance, target, divisor);
          }
        }
      }
    }
  }
  CHECK(wrong == 0);
}

TEST_CASE("Tonal Lens on flat colours") {
  constexpr Rgb kOrange{200, 100, 50};
  // With the spectrum at 100 the red lens sees 200 in this orange, whose luminance is 137. Red
  // becomes (200 * 201 / 138 + 2 * 263) / 3 = 272. That clamps to 255 at full brightness but gives
  // 272 * 80 / 100 = 217 at 80, where clamping first would give 204. A contrast of 0 makes the
  // target equal the luminance, so the colour stays.
  CheckWorkedColors("TonalLensRed", {
                                        {{}, kOrange, {255, 157, 99}},
                                        {{}, {255, 0, 0}, {255, 85, 85}},
                                        {{}, {0, 0, 255}, {0, 0, 213}},
                                        {{100, 0}, kOrange, kOrange},
                                        {{37, 180, 0}, kOrange, 0},
                                        {{100, 100, 200}, 100, 200},
                                        {{100, 100, 80}, kOrange, {217, 125, 79}},  // Scaled before it is clamped.
                                        {{0}, kOrange, {233, 126, 72}},
                                        {{99}, kOrange, {255, 156, 98}},
                                        {{200}, kOrange, {214, 111, 60}},
                                        {{100, 200}, kOrange, {255, 207, 142}},
                                    });
  CheckWorkedColors("TonalLensGreen", {{{}, kOrange, {168, 56, 0}}, {{}, {255, 0, 0}, {170, 0, 0}}});
  CheckWorkedColors("TonalLensBlue", {{{}, kOrange, {111, 0, 0}}, {{}, {0, 0, 255}, {128, 128, 255}}});
  CheckWorkedColors("TonalLensCyan", {{{}, kOrange, {144, 16, 0}}, {{}, {0, 0, 255}, {42, 42, 255}}});
  CheckWorkedColors("TonalLensMagenta", {{{}, kOrange, {190, 87, 35}}, {{}, {255, 0, 0}, {255, 0, 0}}});
  CheckWorkedColors("TonalLensYellow", {{{}, kOrange, {214, 111, 60}}, {{}, {0, 0, 255}, {0, 0, 213}}});
  for (const char* lens :
       {"TonalLensRed", "TonalLensGreen", "TonalLensBlue", "TonalLensCyan", "TonalLensMagenta", "TonalLensYellow"}) {
    // On a grey every weighting yields the grey itself, so the target equals the luminance and
    // nothing moves.
    CheckWorkedColors(lens, {{{}, 0, 0}, {{}, 100, 100}, {{}, 255, 255}});
  }
}

// The weights of red, green and blue at the spectrum's low end, middle and high end.
PixelFormula PlainLens(Rgb low, Rgb middle, Rgb high) {
  return [=](const Sample& s) {
    const auto through = [&](Rgb weights) {
      return (weights.r * s.r + weights.g * s.g + weights.b * s.b) / Sum(weights);
    };
    const int64_t spectrum = s.parameters[0], contrast = s.parameters[1];
    const int64_t luminance = (2 * s.r + s.g + s.b) >> 2;
    // Both arms give the middle weights at 100, so the spectrum has no jump there. At 0 the red
    // lens weighs {2, 1, 0}, which makes (400 + 100) / 3 = 166 of the orange {200, 100, 50}.
    const int64_t lens = spectrum < 100 ? (spectrum * through(middle) + (100 - spectrum) * through(low)) / 100
                                        : ((spectrum - 100) * through(high) + (200 - spectrum) * through(middle)) / 100;
    // A contrast above 100 overshoots the lens: 200 on a lens of 200 and a luminance of 137 gives
    // 263, which the clamp brings back to 255.
    const int64_t target = Clamp((contrast * lens + (100 - contrast) * luminance) / 100);
    return PlainTransfer(s.value, luminance, target, 3) * s.parameters[2] / 100;
  };
}

TEST_CASE("Tonal Lens follows its formula") {
  const std::initializer_list<Values> bothWays = {{23, 100, 100}, {171, 200, 63}};
  const PixelFormula red = PlainLens({2, 1, 0}, {1, 0, 0}, {2, 0, 1});
  CheckPixelFormula("TonalLensRed", red, bothWays);
  CheckPixelFormula("TonalLensGreen", PlainLens({0, 2, 1}, {0, 1, 0}, {1, 2, 0}), bothWays);
  CheckPixelFormula("TonalLensBlue", PlainLens({1, 0, 2}, {0, 0, 1}, {0, 1, 2}), bothWays);
  CheckPixelFormula("TonalLensCyan", PlainLens({0, 0, 1}, {0, 1, 1}, {0, 1, 0}), bothWays);
  CheckPixelFormula("TonalLensMagenta", PlainLens({1, 0, 0}, {1, 0, 1}, {0, 0, 1}), bothWays);
  CheckPixelFormula("TonalLensYellow", PlainLens({1, 0, 0}, {1, 1, 0}, {0, 1, 0}), bothWays);
  // These settings lie outside the sliders' ranges. The plain formula does not limit them but
  // extrapolates in 64 bits, and before the brightness is applied only the target is clamped.
  CheckPixelFormula(
      "TonalLensRed", red,
      {{-777, 31, 250}, {950, -45, -120}, {2'000'000, 1, 1}, {130, 900'000, 90'000}, {2'000'000, -900'000, 100}});
}

TEST_CASE("Dim Core and Bright Core at known places of a square") {
  constexpr Rgb kBlue{100, 150, 200};
  constexpr Point kCenter{500, 500}, kCorner{0, 0}, kLeftEdge{0, 500}, kTopEdge{500, 0};
  struct Place {
    Point at;
    Rgb out;
  };
  struct Case {
    std::string_view name;
    Values values;
    Rgb in;
    std::vector<Place> places;
  };
  // The corner of the first case can be followed through PlainCore with 50, 15 and 50: the
  // distance term is 207 and the offset 10, so the level is 217, the shift 15 and the target 151 +
  // 15 = 166, which turns blue from 200 into 216. With the shape at 100, the left edge has level
  // 130 and shift 0 and keeps its colour, while the top edge has level 179 and shift 8.
  const Case cases[] = {
      {"DimCore", {}, kBlue, {{kCenter, {78, 130, 183}}, {kCorner, {113, 164, 216}}, {kLeftEdge, {103, 153, 204}}}},
      {"BrightCore", {}, kBlue, {{kCenter, {118, 170, 223}}, {kCorner, {84, 136, 188}}}},
      {"DimCore", {}, 0, {{kCenter, 0}, {kCorner, 10}}},
      {"BrightCore", {}, 0, {{kCenter, 14}, {kCorner, 0}}},
      {"DimCore", {50, 15, 100}, kBlue, {{kLeftEdge, kBlue}, {kTopEdge, {107, 157, 208}}}},
      {"DimCore", {100, 75}, kBlue, {{kCenter, {0, 0, 74}}}},
      {"BrightCore", {100, 75}, kBlue, {{kCenter, {192, 253, 255}}}},
  };
  for (const Case& c : cases) {
    const Image filtered = Filtered(c.name, FlatImage(1000, 1000, c.in), c.values);
    for (const Place& place : c.places) {
      INFO(c.name, ", case ", &c - cases + 1, " at ", place.at.x, ", ", place.at.y);
      CHECK(PixelOf(filtered, place.at.x, place.at.y) == place.out);
    }
  }
  for (const char* core : {"DimCore", "BrightCore"}) {
    // A strength of 0 makes the shift 0, yet white has luminance 256 and a target clamped to 255,
    // so it becomes (255 + 2 * 254) / 3 = 254. With a red of 254 the mean drops to 254, the
    // luminance to 255, and the colour stays.
    CheckWorkedColors(core, {
                                {{50, 0}, 255, 254},  // White counts as 256, which no target reaches.
                                {{50, 0}, {254, 255, 255}, {254, 255, 255}},
                            });
  }
}

PixelFormula PlainCore(int sign) {
  return [=](const Sample& s) {
    const int64_t dx = s.at.x - (s.area.left + s.area.right) / 2, dy = s.at.y - (s.area.top + s.area.bottom) / 2;
    const int64_t size = (s.area.Height() + s.area.Width()) / 2;
    // The two weights add up to 300. At 50 they are equal and the shape is round in pixels; at 100
    // the vertical distance weighs twice as much as the horizontal one.
    const int64_t squared = (s.parameters[2] + 100) * dy * dy + (200 - s.parameters[2]) * dx * dx;
    const int64_t offset = 200 * (101 - s.parameters[0]) / size;
    // A shape setting beyond the slider's range can make one weight, and so the sum, negative. The
    // level is then 255, and no root of a negative number is taken.
    const int64_t level = squared < 0 ? 255 : Clamp(static_cast<int64_t>(std::sqrt(squared) * 24.0 / size + offset));
    const int64_t shift = ((level - 128) * s.parameters[1] / 20 + 128) * 60 / 256 - 30;
    const int64_t luminance = (s.r + s.g + s.b) / 3 + 1;
    return PlainTransfer(s.value, luminance, Clamp(luminance + sign * shift), 3);
  };
}

TEST_CASE("Dim Core and Bright Core follow their formula") {
  CheckPixelFormula("DimCore", PlainCore(1), {{50, 15, 50}, {100, 75, 0}, {190, -40, 320}, {70, 400, INT32_MIN}});
  CheckPixelFormula("BrightCore", PlainCore(-1), {{0, 75, 100}, {85, -10'000'000, -130}});
}

TEST_CASE("Dim Core keeps its shape where the squared distance outgrows 32 bits") {
  constexpr Rgb kBlue{100, 150, 200};
  // At the ends of the strip dx is about 10000, so the weighted square is 150 * 10000 * 10000 = 15
  // billion, while a signed 32-bit integer ends near 2.1 billion.
  const Image strip = FlatImage(20000, 2, kBlue);
  const Image expected = PaintImage(strip.width, strip.height, [&](Point p) {
    const auto channel = [&](int32_t value) {
      return Clamp(PlainCore(1)({.value = value,
                                 .r = kBlue.r,
                                 .g = kBlue.g,
                                 .b = kBlue.b,
                                 .at = p,
                                 .area = strip.Bounds(),
                                 .parameters = {50, 15, 50}}));
    };
    return PerChannel(channel, kBlue);
  });
  CHECK(Difference(Filtered("DimCore", strip), expected) == "");
}

TEST_CASE("Glare Cut") {
  CheckWorkedColors("GlareCut", {
                                    {{}, {120, 100, 80}, {126, 104, 81}},
                                    {{}, {200, 60, 40}, {239, 76, 51}},
                                    {{}, {40, 100, 200}, {13, 43, 161}},
                                    {{}, 128, 128},
                                    {{}, 200, 202},
                                    {{}, 0, 0},
                                    {{}, 255, 255},
                                    {{50, 0}, {120, 100, 80}, {121, 99, 77}},
                                    {{50, 180}, {120, 100, 80}, {121, 99, 77}},
                                    {{0}, {200, 60, 40}, {200, 60, 40}},
                                    {{100}, {120, 100, 80}, {132, 108, 83}},
                                    {{200}, {120, 100, 80}, {144, 116, 86}},
                                    {{50, 45}, {200, 60, 40}, {229, 65, 42}},
                                });
  const auto formula = [](const Sample& s) {
    // Turning by 0 or by 180 gives the same distance of 90 from the middle. The target is then the
    // luminance alone, so both angles share one result in the table above; at 90 the target is the
    // red value.
    const int64_t strength = s.parameters[0], turn = std::abs(s.parameters[1] - 90);
    const int64_t luminance = (s.r + s.g + s.b) / 3;
    const int64_t target = Clamp((turn * luminance + (90 - turn) * s.r) / 90);
    const auto toned = [&](int64_t value) {
      // A brighter target is approached only half way, a darker one fully. With strength 50 and
      // angle 90, {120, 100, 80} has luminance 100 and target 120, so it is moved towards 110. The
      // toned values are 130, 108 and 85, their mean is 107, red spreads to 132, and mixing that
      // half and half with 120 gives 126.
      const int64_t moved = PlainTransfer(value, luminance, target > luminance ? (target + luminance) / 2 : target, 2);
      return 128 + 108 * (Clamp(moved) - 128) / 100;
    };
    const int64_t mean = (toned(s.r) + toned(s.g) + toned(s.b)) / 3;
    return (strength * (mean + 112 * (toned(s.value) - mean) / 100) + (100 - strength) * s.value) / 100;
  };
  CheckPixelFormula("GlareCut", formula, {{50, 90}, {200, 17}, {100, 131}, {-60, 400}, {5'000'000, -8'000'000}});
}

}  // namespace
}  // namespace qor
