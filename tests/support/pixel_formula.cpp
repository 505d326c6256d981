/*
 * Works out what a filter should give, pixel by pixel and in one piece, and compares it with the
 * module's output. A View holds the input pixels and the values they share. RenderPlainly turns
 * each pixel of its core into a Sample, Evaluate calls the formula on that for each channel, and
 * the colour goes into the expected image. CheckPixelFormula does this twice for each setting, for
 * the full selection and for a reduced preview.
 */
#include "tests/support/pixel_formula.h"

#include <algorithm>

#include "shell/records.h"
#include "tests/support/plain_blur.h"

namespace qor {
namespace {

// This is 307 by 303 pixels, a little over 300 each way, so that neither side fits a single tile.
constexpr Rect kSelection{.top = 13, .left = 31, .bottom = 316, .right = 338};
// Sides and corner are multiples of the zoom, so the view is exactly 67 by 60 pixels.
constexpr Rect kPreviewed{.top = 60, .left = 90, .bottom = 240, .right = 291};
constexpr int32_t kZoom = 3;

// Noise, with rows of the purest colours that reach the ends of every table. Below it the same colours lie in speckled
// patches, which are large enough to outlast a blur.
Image TestImage() {
  const Image noise = NoiseImage(345, 325);
  return PaintImage(noise.width, noise.height, [&](Point p) {
    const Rgb pixel = PixelOf(noise, p.x, p.y);
    // Integer division makes a channel 0 below 128 and 255 from there on.
    if (p.y < 120) return p.y % 8 == 0 ? pixel / 128 * 255 : pixel;
    return p.x % 7 == 0 && p.y % 5 == 0 ? pixel : PixelOf(noise, p.x / 45, p.y / 45) / 128 * 255;
  });
}

View ViewOf(const Image& image, const Tile& tile, int32_t rate, const Values& values) {
  const Rect& rect = tile.rect;
  // Reduction takes the top left pixel of each square of rate by rate, without averaging. The core
  // moves into the view's own coordinates, while the origin stays in the image's.
  View view{
      .pixels = PaintImage(rect.Width() / rate, rect.Height() / rate,
                           [&](Point p) { return PixelOf(image, rect.left + p.x * rate, rect.top + p.y * rate); }),
      .core = DivideRect(ShiftRect(tile.core, -rect.left, -rect.top), rate),
      .origin = rect.TopLeft(),
      .rate = rate,
      .shared = {.area = kSelection, .imageHeight = image.height},
  };
  std::ranges::copy(values, view.shared.parameters.begin());
  return view;
}

// Writes the view's core into `result`, where the view's first pixel lies at `corner`.
void RenderPlainly(const View& view, const PixelFormula& formula, const BlurStep& blur, Image& result, Point corner) {
  // Without a blur step the blurred colour is the pixel itself.
  const Image blurred = blur ? blur(view) : view.pixels;
  for (Point p = view.core.TopLeft(); p.y < view.core.bottom; ++p.y) {
    for (p.x = view.core.left; p.x < view.core.right; ++p.x) {
      Sample sample = view.SampleAt(p);
      std::copy_n(blurred.At(p.x, p.y), 3, sample.blurred.begin());
      const Rgb out = Evaluate(formula, sample);
      std::ranges::copy(std::array{out.r, out.g, out.b}, result.At(corner.x + p.x, corner.y + p.y));
    }
  }
}

}  // namespace

Sample View::SampleAt(Point p) const {
  const Rgb in = PixelOf(pixels, p.x, p.y);
  Sample sample = shared;
  sample.r = in.r;
  sample.g = in.g;
  sample.b = in.b;
  // Positions are those of the full image even in a reduced view: at rate 3 from (90, 60), pixel
  // (5, 2) is at (105, 66).
  sample.at = {origin.x + p.x * rate, origin.y + p.y * rate};
  return sample;
}

Image View::Blurred(double radius) const { return PlainBlur(pixels, core, radius, rate); }

Rgb Evaluate(const PixelFormula& formula, Sample sample) {
  // The formula runs once for each channel, with only value and channel changed in between.
  const auto channel = [&](int64_t value, size_t index) {
    sample.value = value;
    sample.channel = index;
    return Clamp(formula(sample));
  };
  return {channel(sample.r, 0), channel(sample.g, 1), channel(sample.b, 2)};
}

Rgb Evaluate(const PixelFormula& formula, const Values& values, Rgb in, Rgb blurred) {
  Sample sample{.r = in.r, .g = in.g, .b = in.b, .blurred = {blurred.r, blurred.g, blurred.b}};
  std::ranges::copy(values, sample.parameters.begin());
  return Evaluate(formula, sample);
}

void CheckPixelFormula(std::string_view name, const PixelFormula& formula, std::initializer_list<Values> settings,
                       const BlurStep& blur) {
  static const Document document{.image = TestImage(), .selection = kSelection};
  for (const Values& values : settings) {
    INFO(name, ", setting ", &values - settings.begin() + 1);
    // The module filters it in four tiles, which must not show.
    Image expected = document.image;
    // The expected image starts as the whole document, so pixels outside the selection must come
    // back untouched.
    RenderPlainly(ViewOf(document.image, {kSelection, kSelection}, 1, values), formula, blur, expected,
                  kSelection.TopLeft());
    CHECK(Difference(Filtered(name, document, values), expected) == "");

    const View preview = ViewOf(document.image, {kPreviewed, kPreviewed}, kZoom, values);
    expected = preview.pixels;
    RenderPlainly(preview, formula, blur, expected, {});
    CHECK(Difference(Previewed(name, document, preview.pixels, kZoom, preview.origin, values), expected) == "");
  }
}

}  // namespace qor
