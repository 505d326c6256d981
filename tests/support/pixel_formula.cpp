#include "tests/support/pixel_formula.h"

#include <algorithm>

namespace qor {
namespace {

constexpr Rect kSelection{.top = 13, .left = 31, .bottom = 224, .right = 274};
constexpr int32_t kZoom = 3;
constexpr Point kViewOrigin{60, 30};

// Noise, with rows of the purest colours that reach the ends of every table.
Image TestImage() {
  const Image noise = NoiseImage(280, 230);
  return PaintImage(noise.width, noise.height, [&](Point p) {
    const Rgb pixel = PixelOf(noise, p.x, p.y);
    return p.y % 8 == 0 ? pixel / 128 * 255 : pixel;
  });
}

Rgb Apply(const PixelFormula& formula, const Values& values, Point at, Rgb in) {
  Sample sample{.r = in.r, .g = in.g, .b = in.b, .at = at, .area = kSelection};
  std::ranges::copy(values, sample.parameters.begin());
  const auto channel = [&](int32_t value, int32_t index) {
    sample.value = value;
    sample.channel = index;
    return Clamp(formula(sample));
  };
  return PerChannel(channel, in, Rgb(0, 1, 2));
}

}  // namespace

void CheckPixelFormula(std::string_view name, const PixelFormula& formula, std::initializer_list<Values> settings) {
  static const Document document{.image = TestImage(), .selection = kSelection};
  const Image& image = document.image;
  const auto reduced = [](const Image& whole) {
    return PaintImage(
        67, 60, [&](Point p) { return PixelOf(whole, kViewOrigin.x + p.x * kZoom, kViewOrigin.y + p.y * kZoom); });
  };

  for (const Values& values : settings) {
    INFO(name, ", setting ", &values - settings.begin() + 1);
    const Image expected = PaintImage(image.width, image.height, [&](Point p) {
      const Rgb in = PixelOf(image, p.x, p.y);
      return RectContains(kSelection, p) ? Apply(formula, values, p, in) : in;
    });
    CHECK(Difference(Filtered(name, document, values), expected) == "");
    CHECK(Difference(Previewed(name, document, reduced(image), kZoom, kViewOrigin, values), reduced(expected)) == "");
  }
}

}  // namespace qor
