/*
 * Checks the Hazeguard filter on flat colours with fixed results and on a noisy image against
 * PlainHazeguard, a direct per-pixel calculation that takes the pixel, its blurred copy and the
 * strength.
 */
#include "tests/support/plain_blur.h"
#include "tests/support/worked_colors.h"

namespace qor {
namespace {

Rgb PlainHazeguard(Rgb in, Rgb blurred, int strength) {
  const int mean = (in.r + in.g + in.b) / 3;
  // Grey 128 becomes 142, 128 and 124, which the contrast step below turns into 143, 128 and 124.
  // Half strength then gives 135, 128 and 126.
  const Rgb balanced{103 * (125 * (in.r - mean) / 100 + mean + 10) / 100,
                     (101 * (120 * (in.g - mean) / 100 + mean) - 101) / 100, 150 * (in.b - mean) / 100 + mean - 4};
  // On a flat colour the sharpening term, a seventh of the distance from the blur, is zero.
  const Rgb filtered = 108 * (balanced + (in - blurred) / 7 - 128) / 100 + 128;
  return ((100 - strength) * in + strength * filtered) / 100;
}

TEST_CASE("Hazeguard Filter on flat colours") {
  CheckWorkedColors("HazeguardFilter", {
                                           {{}, 128, {135, 128, 126}},
                                           {{200}, 128, {158, 128, 120}},
                                           {{50}, {100, 150, 220}, {98, 150, 238}},
                                           {{100}, {100, 150, 220}, {96, 150, 255}},
                                           {{INT32_MAX}, 128, {255, 128, 0}},
                                           {{50}, 0, 0},
                                           {{50}, 255, 255},
                                       });
}

TEST_CASE("Hazeguard Filter follows its formula, across tiles without a seam") {
  REQUIRE(PlainHazeguard({200, 100, 50}, {180, 120, 60}, 100) == Rgb{247, 92, 3});

  Image harsh = NoiseImage(420, 310);
  // Half of the bytes go to the extremes, so that sharpening and clamping are strained, and the
  // rest stay plain noise.
  for (size_t i = 0; i < harsh.bytes.size() / 2; ++i) harsh.bytes[i] = harsh.bytes[i] < 128 ? 0 : 255;
  const Image blurred = PlainBlur(harsh, 2);
  // Strengths beyond 100 and below 0 extrapolate the blend.
  for (const int strength : {50, 173, -40}) {
    const Image expected = PaintImage(harsh.width, harsh.height, [&](Point p) {
      return PlainHazeguard(PixelOf(harsh, p.x, p.y), PixelOf(blurred, p.x, p.y), strength);
    });
    CHECK(Difference(Filtered("HazeguardFilter", harsh, {strength}), expected) == "");
  }
}

}  // namespace
}  // namespace qor
