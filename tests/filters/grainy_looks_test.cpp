// Dream Soften, Aged Print and Grey Dawn: the looks with film grain.

#include <cmath>
#include <ctime>
#include <numeric>

#include "tests/support/pixel_formula.h"
#include "tests/support/plain_blur.h"
#include "tests/support/worked_colors.h"

// The clock that seeds the grain, in whole seconds, which the tests set.
static time_t clockSeconds = 1'000'000'000;
// This definition takes the place of the C library's time: C linkage gives it the same symbol name
// and default visibility exports it, so that a module loaded at run time can bind to it. The
// argument is ignored and nothing is stored through it.
extern "C" [[gnu::visibility("default")]] time_t time(time_t* /*also*/) noexcept { return clockSeconds; }

namespace qor {
namespace {

constexpr Rgb kOrange{200, 100, 50};
// Stands in for the blurred copy of kOrange where a formula is evaluated by hand.
constexpr Rgb kSoftOrange{180, 120, 60};

// Finds for each pixel a grain, the same for its three channels and within the bounds of `amount`, that explains it.
// Where only one grain does, those must have the spread of three dice.
void CheckGrain(const Image& filtered, int amount, const std::function<Rgb(Point, int grain)>& expected) {
  std::vector<double> grains;
  for (Point p; p.y < filtered.height; ++p.y) {
    for (p.x = 0; p.x < filtered.width; ++p.x) {
      std::vector<int> fitting;
      // Three dice that each run from -amount to amount - 1 sum to -3 * amount at the least and 3
      // * amount - 3 at the most.
      for (int grain = -3 * amount; grain <= 3 * amount - 3; ++grain) {
        if (expected(p, grain) == PixelOf(filtered, p.x, p.y)) fitting.push_back(grain);
      }
      if (fitting.empty()) FAIL("no grain explains the pixel at ", p.x, ", ", p.y);
      // Pixels that several grains explain, such as clamped ones, are left out. The dice average
      // -0.5 each, so adding 1.5 centres their sum on zero.
      if (fitting.size() == 1) grains.push_back(fitting[0] + 1.5);
    }
  }
  // Enough samples for a steady estimate of the spread, and no division by zero below.
  REQUIRE(grains.size() > 2000);
  const double squares = std::inner_product(grains.begin(), grains.end(), grains.begin(), 0.0);
  // A die with 2 * amount faces has a variance of (4 * amount * amount - 1) / 12, so three of them
  // spread by almost exactly `amount`.
  CHECK(std::sqrt(squares / grains.size()) == doctest::Approx(amount).epsilon(0.1));
}

// Two tiles of middle tones that change from place to place, so that a blur of the wrong size shows.
Image Waves() {
  // The channels stay within 90 to 160, so even the widest grain used on them, -60 to 57, leaves
  // the blurred value inside 0 to 255.
  return PaintImage(320, 16, [](Point p) { return Rgb{p.x % 70 + 90, 160 - p.x % 53, 100 + p.x % 31 + p.y}; });
}

// Red 200 over a blurred 180 at strength 35: (200 + 360) / 3 = 186, averaged with the larger value
// 200 gives 193, and (45 * 200 + 35 * 193) / 80 = 196. Strength 80 would give the soft value
// alone.
int64_t PlainDreamSoften(const Sample& s) {
  const int64_t blurred = s.blurred[s.channel], strength = s.parameters[0];
  const int64_t soft = ((s.value + 2 * blurred) / 3 + std::max(s.value, blurred)) / 2;
  return ((80 - strength) * s.value + strength * soft) / 80;
}

TEST_CASE("Dream Soften blends with a grainy blur") {
  // The plain formula is first held against figures worked by hand, so that it does not merely
  // agree with the filter.
  REQUIRE(Evaluate(PlainDreamSoften, {35}, kOrange, kSoftOrange) == Rgb{196, 107, 53});
  REQUIRE(Evaluate(PlainDreamSoften, {35}, 0, 255) == Rgb{92});

  // Only an exaggerated strength tells one grain from the next.
  const Image image = Waves();
  const Image blurred = PlainBlur(image, 15);
  // Strength 240 works out as 3 * soft - 2 * value and -240 as 4 * value - 3 * soft, which
  // magnifies a step of the grain.
  for (const int strength : {240, -240}) {
    CheckGrain(Filtered("DreamSoften", image, {strength}), 10, [&](Point p, int grain) {
      return Evaluate(PlainDreamSoften, {strength}, PixelOf(image, p.x, p.y), PixelOf(blurred, p.x, p.y) + grain);
    });
  }
  // At strength 0 the blur and its grain drop out, and the image must come back unchanged.
  CHECK(Difference(Filtered("DreamSoften", image, {0}), image) == "");
}

TEST_CASE("Aged Print on flat colours, without grain") {
  // In the first row the mean 116 times 178 >> 7 gives 161. In the last, red's paper factor, -2000
  // + 924, and the gain, 128 - 200, are both negative, and the result must still be black.
  CheckWorkedColors("AgedPrint", {
                                     {{0, 100, 100, 0}, kOrange, 161},
                                     {{0, 100, 200, 0}, kOrange, {176, 164, 145}},
                                     {{0, 100, 0, 0}, kOrange, {145, 157, 176}},
                                     {{1, 100, 100, 0}, kOrange, 255},
                                     {{1, 50, 100, 0, 0}, {100, 150, 200}, 112},
                                     {{0, 100, -2000, 0, -200}, kOrange, 0},
                                 });
}

int64_t PlainAgedPrint(const Sample& s) {
  const int64_t channel = s.parameters[0], paper = s.parameters[2];
  // Whichever channel is chosen, its excess is measured against the mean of green and blue.
  const int64_t excess = (channel <= 1 ? s.r : channel == 2 ? s.g : s.b) - (s.g + s.b) / 2;
  // A parameter of 100 becomes 128 and adds the excess once. The shift rounds down: -75 * 64 >> 7
  // is -38, not -37.
  const int64_t boost = channel == 0 ? 0 : excess * static_cast<int64_t>(s.parameters[1] * 1.28) >> 7;
  const int64_t product = (Clamp(s.r + boost) + Clamp(s.g + boost) + Clamp(s.b + boost)) / 3 * (s.parameters[4] + 128);
  // A factor of 1024 leaves a channel as it is, which a paper of 100 gives to all three. At 200
  // red gets 1124 and blue 924.
  const int64_t factors[] = {paper + 924, ((paper - 100) >> 2) + 1024, 1124 - paper};
  return factors[s.channel] * (product >= 32768 ? 255 : product >> 7) >> 10;
}

TEST_CASE("Aged Print follows its formula, with the grain ahead of the gain") {
  CheckPixelFormula("AgedPrint", PlainAgedPrint,
                    {{1, 100, 99, 0, 50}, {2, 200, 200, 0, 0}, {7, -33, 1500, 0, 200}, {-4, 61, -1000, 0, -60}});
  // Grey has no excess, so the boost is zero. A step of grain moves the result by 178 / 128, about
  // 1.4 levels, and nothing clamps, so each pixel names one grain.
  CheckGrain(Filtered("AgedPrint", FlatImage(80, 60, 100)), 15,
             [](Point, int grain) { return (100 + grain) * 178 >> 7; });
}

PixelFormula PlainGreyDawn(int64_t weight, std::array<int64_t, 3> tint) {
  return [=](const Sample& s) {
    const int64_t color = s.parameters[0];
    // Multiplying by the blurred copy darkens: red 200 with 180 becomes 141.
    const int64_t products[] = {s.r * s.blurred[0] / 255, s.g * s.blurred[1] / 255, s.b * s.blurred[2] / 255};
    const int64_t grey = (2 * products[0] + products[1] + products[2]) / 4;
    // The tint is mixed in by addition, so black does not stay black under the tinted variants.
    // Violet's red: 30 * 255 / 100 = 76, then 25 * 76 / 120 = 15, doubled to 30.
    const int64_t tinted = (weight * products[s.channel] + (100 - weight) * tint[s.channel]) / 100;
    // The clamp comes before the gain, which is 90 / 45 = 2 at a brightness of 30.
    return (s.parameters[2] + 60) * Clamp(((120 - color) * grey + color * tinted) / 120) / 45;
  };
}

TEST_CASE("each Grey Dawn follows the formula with its own tint") {
  const struct {
    std::string_view name;
    PixelFormula formula;
    Rgb black, orange;
    Values values;
  } members[] = {
      {"GreyDawn", PlainGreyDawn(100, {}), 0, {192, 154, 138}, {25, 15, 30, 0}},
      {"GreyDawnViolet", PlainGreyDawn(70, {255, 0, 100}), {30, 0, 12}, {206, 146, 150}, {100, 29, 0, 0}},
      {"GreyDawnSepia", PlainGreyDawn(60, {255, 200, 0}), {42, 32, 0}, {212, 178, 136}, {400, -3, -20, 0}},
      {"GreyDawnBlue", PlainGreyDawn(80, {0, 150, 255}), {0, 12, 20}, {180, 162, 158}, {-170, 2, 50, 0}},
  };
  for (const auto& [name, formula, black, orange, values] : members) {
    REQUIRE(Evaluate(formula, {25, 15, 30}, kOrange, kSoftOrange) == orange);
    CheckWorkedColors(name, {{{}, 0, black}});
    CheckPixelFormula(name, formula, {values}, [](const View& v) { return v.Blurred(v.shared.parameters[1]); });
  }
}

TEST_CASE("Grey Dawn's grain lies in the blurred copy") {
  const Image image = Waves();
  const Image blurred = PlainBlur(image, 15);
  const PixelFormula formula = PlainGreyDawn(100, {});
  // A colour of 120 removes the grey share, so each channel carries its own product with the
  // grainy blur. One channel often cannot tell two neighbouring grains apart, but the three
  // together can.
  CheckGrain(Filtered("GreyDawn", image, {120}), 20, [&](Point p, int grain) {
    return Evaluate(formula, {120, 15, 30}, PixelOf(image, p.x, p.y), PixelOf(blurred, p.x, p.y) + grain);
  });
}

TEST_CASE("the grain is the same within a second, new in the next, and starts afresh in every tile") {
  const Image flat = FlatImage(400, 16, 120);  // Two tiles side by side.
  const auto half = [](const Image& image, int left) {
    return PaintImage(200, image.height, [&](Point p) { return PixelOf(image, left + p.x, p.y); });
  };
  const struct {
    std::string_view name;
    Values values;
  } looks[] = {{"DreamSoften", {240}}, {"AgedPrint", {0, 100, 100, 15, 0}}, {"GreyDawn", {120, 15, 30, 20}}};
  for (const auto& look : looks) {
    INFO(look.name);
    // The clock outlives each look, so it is set back before the next one.
    clockSeconds = 1'000'000'000;
    const Image first = Filtered(look.name, flat, look.values);
    // The image is flat, so the two tiles could differ in their grain alone.
    CHECK(Difference(half(first, 0), half(first, 200)) == "");
    CHECK(Difference(Filtered(look.name, flat, look.values), first) == "");
    ++clockSeconds;
    CHECK(Difference(Filtered(look.name, flat, look.values), first) != "");
  }
}

}  // namespace
}  // namespace qor
