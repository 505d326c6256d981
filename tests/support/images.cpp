/*
 * Makes and reads the test images and describes how two of them differ. Painted and flat images
 * come from one row-by-row loop that clamps each channel, noise from a seeded generator and the
 * photograph from a file. RegionOver exposes an image's own bytes, so code that is given the
 * region writes straight into the image.
 */
#include "tests/support/images.h"

#include <algorithm>
#include <random>

#include "shell/format.h"

namespace qor {

Rgb PixelOf(const Image& image, int x, int y) { return {image.At(x, y)[0], image.At(x, y)[1], image.At(x, y)[2]}; }

Image PaintImage(int width, int height, const std::function<Rgb(Point)>& paint) {
  Image image(width, height);
  uint8_t* byte = image.bytes.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgb color = paint({x, y});
      for (const int channel : {color.r, color.g, color.b}) *byte++ = std::clamp(channel, 0, 255);
    }
  }
  return image;
}

Image FlatImage(int width, int height, Rgb color) {
  return PaintImage(width, height, [&](Point) { return color; });
}

Image NoiseImage(int width, int height, ImageMode mode, bool transparency, unsigned seed) {
  Image image(width, height, mode, transparency);
  std::minstd_rand random(seed);
  // The lowest eight bits of each random number are dropped and the next eight kept.
  for (uint8_t& byte : image.bytes) byte = random() >> 8;
  return image;
}

const Image& Photograph() {
  // Read from disk at the first call and shared from then on.
  static const Image photograph = testhost::ReadImage(PHOTO_DIR "/coffee.png");
  return photograph;
}

// The image must outlive the region. One of 10 by 4 pixels at rate 3 and origin (30, 60) spans 30
// to 60 across and 60 to 72 down.
ImageRegion RegionOver(Image& image, int32_t rate, Point origin) {
  const Rect rect = ShiftRect(MultiplyRect(image.Bounds(), rate), origin.x, origin.y);
  return {rect, rect, rate, image.mode, image.bytes.data(), image.planes, image.width * image.planes};
}

std::string Difference(const Image& actual, const Image& expected) {
  if (actual.Bounds() != expected.Bounds() || actual.planes != expected.planes) return "the formats differ";
  if (actual.bytes == expected.bytes) return "";
  const auto [got, wanted] = std::ranges::mismatch(actual.bytes, expected.bytes);
  // With three planes and a width of 10, byte 47 is plane 2 of pixel 15, which lies at (5, 1).
  const auto [pixel, plane] = std::div(static_cast<int>(got - actual.bytes.begin()), actual.planes);
  return Format("plane %d at (%d, %d) is %d, not %d", plane, pixel % actual.width, pixel / actual.width, *got, *wanted);
}

doctest::String toString(const Rgb& pixel) { return Format("(%d, %d, %d)", pixel.r, pixel.g, pixel.b).c_str(); }

doctest::String toString(const Rect& rect) {
  return Format("(%d, %d, %d, %d)", rect.top, rect.left, rect.bottom, rect.right).c_str();
}

}  // namespace qor
