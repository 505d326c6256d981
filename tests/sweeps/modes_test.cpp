/*
 * Compares pictures that must come out equal by two routes: filtered in their own mode or as RGB,
 * with or without a transparency plane, in the preview or in the final pass. VisibleSettings goes
 * into these runs, so that a filter which is neutral at its defaults cannot pass by doing nothing.
 */
#include "tests/sweeps/sweep.h"

namespace qor {
namespace {

// Two tiles of a photograph. C, M and Y are even, so that the colour cache cannot take one colour for another.
Image Strip(ImageMode mode) {
  Image image = ConvertImage(PaintImage(420, 16, [](Point p) { return PixelOf(Photograph(), p.x, 150 + p.y); }), mode);
  // The mode is tested in the loop condition, so other modes stay as converted. In CMYK, bytes 0
  // to 2 of a pixel lose their lowest bit, 201 becoming 200, and byte 3 keeps it.
  for (size_t i = 0; mode == ImageMode::Cmyk && i < image.bytes.size(); ++i) image.bytes[i] &= i % 4 < 3 ? 0xFE : 0xFF;
  return image;
}

// The way back from RGB: greyscale keeps the red channel.
Image BackTo(ImageMode mode, const Image& rgb) {
  if (mode != ImageMode::Grayscale) return ConvertImage(rgb, mode);
  Image grey(rgb.width, rgb.height, mode);
  // Needs `rgb` to have exactly 3 bytes a pixel, without a transparency plane.
  for (size_t i = 0; i < grey.bytes.size(); ++i) grey.bytes[i] = rgb.bytes[3 * i];
  return grey;
}

TEST_CASE("every mode is filtered as its RGB conversion is") {
  ForEachModule([](const Module& module) {
    for (const ImageMode mode : {ImageMode::Grayscale, ImageMode::Cmyk, ImageMode::Lab}) {
      if (mode == ImageMode::Cmyk && module.filter.prescan) continue;  // Detail is measured on the plates themselves.
      INFO("mode ", static_cast<int>(mode));
      const Image image = Strip(mode);
      const Image rgb = Filtered(module.name, ConvertImage(image, ImageMode::Rgb), VisibleSettings(module));
      CHECK(Difference(Filtered(module.name, image, VisibleSettings(module)), BackTo(mode, rgb)) == "");
    }
  });
}

TEST_CASE("a transparency plane makes no difference to the colours") {
  ForEachModule([](const Module& module) {
    const auto opaque = [](const Image& image) {
      // Repaints the colours alone. One side of the comparison drops the plane after filtering,
      // the other before.
      return PaintImage(image.width, image.height, [&](Point p) { return PixelOf(image, p.x, p.y); });
    };
    const Image layer = NoiseImage(310, 20, ImageMode::Rgb, true);
    const Values values = VisibleSettings(module);
    CHECK(Difference(opaque(Filtered(module.name, layer, values)), Filtered(module.name, opaque(layer), values)) == "");
  });
}

TEST_CASE("the preview, which renders in place, shows the final picture at full size and works at any zoom") {
  ForEachModule([](const Module& module) {
    const Values values = VisibleSettings(module);
    for (const ImageMode mode : kImageModes) {
      INFO("mode ", static_cast<int>(mode));
      const Image image = NoiseImage(41, 23, mode, mode == ImageMode::Rgb);
      CHECK(Difference(Previewed(module.name, {image}, image, 1, {}, values), Filtered(module.name, image, values)) ==
            "");
      for (const int32_t zoom : {2, 7, 130}) {
        // The views are 21, 6 and 1 columns wide. At 130 the zoom exceeds the picture's own width.
        // No pictures are compared here.
        const Image view = NoiseImage(41 / zoom + 1, 3, mode);
        Previewed(module.name, {NoiseImage(41, 23, mode)}, view, zoom, {0, zoom}, values);
      }
    }
  });
}

}  // namespace
}  // namespace qor
