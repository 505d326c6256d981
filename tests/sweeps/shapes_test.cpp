/*
 * Checks that a filter changes nothing outside the selection and yet reaches its far corner, for
 * pictures of awkward shape. Undone serves both: once the selection is put back, any remaining
 * difference lies outside it; and if putting back the corner alters the picture, the corner had
 * been filtered.
 */
#include "tests/sweeps/sweep.h"

namespace qor {
namespace {

// `result` with its colour channels inside `area` put back to those of `original`.
Image Undone(Image result, const Image& original, const Rect& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      // Transparency is not put back, so a change to that plane remains and is found.
      std::copy_n(original.At(x, y), testhost::ChannelCount(original.mode), result.At(x, y));
    }
  }
  return result;
}

TEST_CASE("only the colour channels inside the selection change") {
  ForEachModule([](const Module& module) {
    for (const ImageMode mode : kImageModes) {
      for (const bool transparency : {false, true}) {
        INFO("mode ", static_cast<int>(mode), ", transparency ", transparency);
        const Image image = NoiseImage(330, 12, mode, transparency);
        // In the order top, left, bottom, right: rows 3 to 9 and columns 17 to 322.
        const Rect selection{3, 17, 10, 323};
        const Image result = Filtered(module.name, {image, selection}, VisibleSettings(module));
        CHECK(Difference(Undone(result, image, selection), image) == "");
        CHECK(result != image);
      }
    }
  });
}

TEST_CASE("an empty or inverted selection changes nothing") {
  ForEachModule([](const Module& module) {
    const Image image = NoiseImage(9, 9);
    // No size at all, then no width, then bottom and right before top and left.
    for (const Rect& selection : {Rect{}, Rect{2, 4, 7, 4}, Rect{7, 7, 2, 2}}) {
      CHECK(Difference(Filtered(module.name, {image, selection}), image) == "");
    }
  });
}

TEST_CASE("any size and resolution is filtered, to the last pixel, in little memory") {
  ForEachModule([](const Module& module) {
    Host host(LoadModule(module.name));
    for (const auto& [width, height] : {Point{1, 1}, Point{32767, 2}, Point{2, 32767}, Point{501, 501}}) {
      INFO(width, " x ", height);
      const Image image = NoiseImage(width, height);
      Document document{.image = image, .dpi = height == 2 ? 0.0 : 300.0};
      REQUIRE(host.Run(document, testhost::NumberedParameters(VisibleSettings(module))) == kSuccess);
      // Whether a single pixel changes is not asked, just that the run succeeds.
      if (width == 1) continue;
      // For 32767 x 2 the top would be -58; the intersection leaves both rows of the last 60
      // columns.
      const Rect lastCorner = Intersection({height - 60, width - 60, height, width}, image.Bounds());
      CHECK(Undone(document.image, image, lastCorner) != document.image);
    }
    CHECK(host.heap.PeakBytes() <= 8 << 20);
  });
}

}  // namespace
}  // namespace qor
