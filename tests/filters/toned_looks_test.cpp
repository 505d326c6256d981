// Twofold and Moonwash: the looks that take their tone from a blurred copy.

#include "tests/support/pixel_formula.h"
#include "tests/support/worked_colors.h"

namespace qor {
namespace {

constexpr Rgb kOrange{200, 100, 50};

int64_t PlainTwofold(const Sample& s) {
  const auto lightened = [&](int64_t c) { return (c + c * s.blurred[0] / 128) / 3; };
  const int64_t grey = (2 * lightened(s.r) + lightened(s.g) + lightened(s.b)) >> 2;
  const int64_t mean = (s.parameters[0] + s.parameters[1] + s.parameters[2]) / 3;
  // Each factor keeps a third of its distance from the mean, and the index runs backwards from the
  // channel. For {140, 135, 120} the mean is 131, so blue gets 131 + 9 / 3 = 134 percent. The
  // orange over a blur of 200 has grey 116, which makes blue 155.
  return (mean + (s.parameters[2 - s.channel] - mean) / 3) * grey / 100;
}

TEST_CASE("Twofold follows its formula, with blue as its first parameter") {
  REQUIRE(Evaluate(PlainTwofold, {140, 135, 120}, kOrange, 200) == Rgb{148, 153, 155});
  REQUIRE(Evaluate(PlainTwofold, {0, 0, 255}, 128, 128) == Rgb{119, 48, 48});
  CheckPixelFormula("Twofold", PlainTwofold, {{140, 135, 120}, {-700, 31, 900}},
                    [](const View& v) { return v.Blurred(20); });
}

// Without factors, the tone keeps the blur's own colour.
PixelFormula PlainMoonwash(std::optional<std::array<int64_t, 3>> factors) {
  return [=](const Sample& s) {
    const int64_t color = s.parameters[2];
    const int64_t grey = (2 * s.blurred[0] + s.blurred[1] + s.blurred[2]) / 4;
    const int64_t tone = factors ? grey * (1000 + (*factors)[s.channel] * color) / 1000
                                 : grey + (s.blurred[s.channel] - grey) * color / 100;
    // A first setting of 200 would divide by zero here, so the zero expected at that setting is
    // stated only as a worked colour. At 60 white gives 255 * 255 / 280 = 232.
    return s.value * Clamp(tone) / (2 * (200 - s.parameters[0]));
  };
}

// The blur's radius is the second setting, so it has to be read from each view.
Image MoonwashBlur(const View& view) { return view.Blurred(view.shared.parameters[1]); }

TEST_CASE("Moonwash follows its formula") {
  REQUIRE(Evaluate(PlainMoonwash({}), {60, 15, 30}, kOrange, {180, 120, 60}) == Rgb{105, 46, 20});
  CheckPixelFormula("Moonwash", PlainMoonwash({}), {{60, 15, 30}, {100, 34, 100}, {-333, 1, 450}}, MoonwashBlur);
  CheckWorkedColors("Moonwash", {{{60, 0}, 255, 232}, {{199, 0}, 20, 200}, {{200, 0}, 255, 0}, {{201, 0}, 255, 0}});
}

TEST_CASE("each tinted Moonwash follows the formula with its own factors") {
  const struct {
    std::string_view name;
    std::array<int64_t, 3> factors;
    Rgb white;
    Values values;
  } members[] = {
      {"MoonwashGreen", {1, 5, -3}, {232, 232, 217}, {0, 4, 100}},
      {"MoonwashViolet", {7, -6, 2}, {232, 204, 232}, {77, 0, 250}},
      {"MoonwashSepia", {5, 3, -5}, {232, 232, 208}, {150, 9, -71}},
      {"MoonwashBlue", {-4, -5, 7}, {213, 208, 232}, {60, 15, 20}},
  };
  for (const auto& [name, factors, white, values] : members) {
    // White shows each factor's sign. With 20 as the colour setting, a factor of -3 lowers the
    // tone to 239 and the channel to 217, while positive factors are clamped to 255 and stay at
    // 232.
    CheckWorkedColors(name, {{{60, 0}, 255, white}});
    CheckPixelFormula(name, PlainMoonwash(factors), {values}, MoonwashBlur);
  }
}

}  // namespace
}  // namespace qor
