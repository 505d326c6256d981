/*
 * Checks the blur, the pixel loop, the table mix, the grain and the channel boost without a filter
 * module around them. Apart from the mix, the cases build an image, wrap it in regions with
 * RegionOver and call the operation on those. Expected values come from worked tables, from a
 * plain version of the same sum or, for the random grain, from statistics. At a rate above 1 the
 * image stands for a reduced view, and the region's rectangles are in full-size coordinates.
 */
#include <cmath>
#include <random>

#include "shell/image/blur.h"
#include "shell/image/channel_boost.h"
#include "shell/image/grain.h"
#include "shell/image/pixel_loop.h"
#include "shell/image/table.h"
#include "tests/support/plain_blur.h"
#include "tests/support/workbench.h"

namespace qor {
namespace {

// The image arrives by value and is source and destination at once, so the blur has to cope with
// writing over its own input.
Image Blurred(Image image, double radius, int32_t rate = 1) {
  Workbench bench;
  GaussianBlur({radius}, RegionOver(image, rate), RegionOver(image, rate), 0, 0, bench.globals);
  return image;
}

TEST_CASE("small radii blur with the known weights") {
  struct Case {
    double radius;
    int32_t rate;
    int total;
    std::vector<int> weights;
  };
  // The total is the middle weight plus twice the others: for radius 1, 255 + 2 * (186 + 73 + 15 +
  // 1) = 805. At rate 2 only every second weight counts, 255, 73 and 1, which makes 403. At radius
  // 1 a white pixel thus gives its neighbour 255 * 186 / 805 = 58.
  for (const Case& c : {
           Case{-3, 1, 307, {255, 26, 0}},
           Case{1, 1, 805, {255, 186, 73, 15, 1}},
           Case{1, 2, 403, {255, 73, 1, 0}},
           Case{2, 1, 1173, {255, 220, 141, 67, 24, 6, 1}},
       }) {
    CAPTURE(c.radius);
    const Image across = Blurred(PaintImage(21, 3, [](Point p) { return p.x == 10 ? 255 : 0; }), c.radius, c.rate);
    const Image down = Blurred(PaintImage(3, 21, [](Point p) { return p.y == 10 ? 255 : 0; }), c.radius, c.rate);
    for (int i = 0; i < std::ssize(c.weights); ++i) {
      CHECK(PixelOf(across, 10 + i, 1) == 255 * c.weights[i] / c.total);
      CHECK(PixelOf(down, 1, 10 - i) == 255 * c.weights[i] / c.total);
    }
  }
}

TEST_CASE("some box widths darken a flat area by a level in each pass") {
  for (int radius = 3; radius <= 30; ++radius) {
    CAPTURE(radius);
    const bool darkens = std::ranges::count(std::array{12, 14, 15, 20, 21, 23, 24, 27, 30}, radius);
    CHECK(PixelOf(Blurred(FlatImage(5, 5, 100), radius), 2, 2) == (darkens ? 95 : 100));
  }
  // Radius 12 gives 95 and 13 gives 100, so rounding the radius beforehand would show here.
  CHECK(PixelOf(Blurred(FlatImage(5, 5, 100), 12.5), 2, 2) == 94);
}

TEST_CASE("the blur equals its plain twin, and leaves alone what lies outside its area") {
  Workbench bench;
  std::minstd_rand random(7);
  const auto between = [&](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
  const double radii[] = {0, 0.3, 0.5, 0.7, 1, 1.3, 2, 2.49, 2.5, 3.2, 4.9, 8, 12, 15, 35, 63, 64, 100.5, 256, 1e9};

  // Twenty radii take turns, so each gets eight rounds at rate 1 and seven at a higher rate.
  for (int round = 0; round < 300; ++round) {
    const double radius = radii[round % std::size(radii)];
    const int32_t rate = round < 160 ? 1 : between(2, 4);
    const int width = round % 7 == 0 ? between(1, 3) : between(4, 90);
    const int height = round % 11 == 0 ? between(1, 3) : between(4, 70);
    Image source = NoiseImage(width, height, ImageMode::Rgb, round % 3 == 0, round + 1);
    for (uint8_t& byte : source.bytes) byte = round % 9 == 0 && byte > 3 ? 255 : byte;  // The largest sums.

    Rect area = source.Bounds();
    // The area keeps at least one pixel, since right and bottom are drawn from one past left and
    // top.
    if (between(0, 2)) area.left = between(0, width - 1), area.top = between(0, height - 1);
    if (between(0, 2)) area.right = between(area.left + 1, width), area.bottom = between(area.top + 1, height);
    const Point grow{between(0, 1) * 4, between(0, 1) * 3};
    INFO("round ", round, ", radius ", radius, ", rate ", rate, ", area ", area);

    const Point origin{7 * rate, 32000 / rate * rate};
    Image result = source;
    ImageRegion from = RegionOver(source, rate, origin);
    from.activeRect = ShiftRect(MultiplyRect(area, rate), origin.x, origin.y);
    GaussianBlur({radius}, from, RegionOver(result, rate, origin), grow.x * rate, grow.y * rate, bench.globals);

    // The growth may pass the active area but not the image. The result started as a copy of the
    // source, so a stray write shows up as a difference.
    const Rect grown = Intersection(GrowRect(area, grow.x, grow.y), source.Bounds());
    REQUIRE(Difference(result, PlainBlur(source, grown, radius, rate)) == "");
  }
}

TEST_CASE("the pixel loop clamps, counts in image pixels and spares further planes") {
  for (const int width : {1, 7, 8, 9, 531}) {
    for (const bool transparency : {false, true}) {
      Image image = NoiseImage(width + 2, 3, ImageMode::Rgb, transparency);
      // The factor 70,000 sends red far out of range both ways, while green and blue depend on the
      // position, so a wrong coordinate shows.
      const auto kernel = [](Point at, Rgb in) { return Rgb{(in.r - 128) * 70000, in.g + at.x - 600, in.b + at.y}; };
      Image expected = image;
      for (int x = 1; x <= width; ++x) {
        const Rgb out = Clamp(kernel({30 + 3 * x, 63}, PixelOf(image, x, 1)));
        std::ranges::copy(std::array{out.r, out.g, out.b}, expected.At(x, 1));
      }

      ImageRegion region = RegionOver(image, 3, {30, 60});
      region.activeRect = GrowRect(region.rect, -3, -3);
      ForEachPixel(region, region, kernel);
      CHECK(Difference(image, expected) == "");
    }
  }
}

TEST_CASE("a mix by table is the truncating formula for any share") {
  // The share is 64 bits wide, so the reference formula does not overflow at the 32-bit extremes.
  // A share of 35 from 10 to 20 gives (45 * 10 + 35 * 20) / 80 = 14.
  for (const int64_t share : {0, 1, 35, 80, 333, -1, -77, INT32_MAX, INT32_MIN}) {
    const Mixer<80> mix(share);
    int wrong = 0;
    for (int from = 0; from < 256; ++from) {
      for (int to = 0; to < 256; ++to) wrong += Clamp(mix(from, to)) != Clamp(((80 - share) * from + share * to) / 80);
    }
    CHECK_MESSAGE(wrong == 0, share);
  }
}

TEST_CASE("grain is monochrome, bounded, bell-shaped, and weaker in a reduced view") {
  for (const int32_t rate : {1, 4}) {
    Image image = FlatImage(200, 200, {100, 128, 150});
    AddGrain({10}, RegionOver(image, rate), RegionOver(image, rate));

    const double scale = 1 / std::sqrt(rate);
    double sum = 0;
    double squares = 0;
    double neighbours = 0;
    for (int i = 0; i < 40000; ++i) {
      const int offset = image.bytes[3 * i] - 100;
      // One offset must fit all three channels. Between 100 - 30 and 150 + 27 nothing is clamped,
      // so the offset can be read back from red.
      REQUIRE(PixelOf(image, i % 200, i / 200) == Rgb{100, 128, 150} + offset);
      REQUIRE((-30 * scale <= offset && offset <= 27 * scale));
      sum += offset;
      squares += offset * offset;
      neighbours += offset * (image.bytes[3 * ((i + 1) % 40000)] - 100);
    }
    // Three dice of twenty faces, less 30: mean -1.5, deviation 9.99. Truncation takes a little off the halved ones.
    const double mean = sum / 40000;
    CHECK(std::abs(mean + 1.5 * scale) < 0.4);
    CHECK(std::abs(std::sqrt(squares / 40000 - mean * mean) - 9.99 * scale) < 0.4);
    CHECK(std::abs(neighbours / 40000 - mean * mean) < 4);
  }

  Image image = NoiseImage(9, 9);
  AddGrain({0}, RegionOver(image), RegionOver(image));
  CHECK(Difference(image, NoiseImage(9, 9)) == "");
}

TEST_CASE("the channel boost adds one channel's excess over green and blue") {
  struct Case {
    ChannelBoostParams params;
    Rgb in, out;
  };
  // Half the sum of green and blue is taken from the chosen channel, and the given percentage of
  // the rest is added to all three. In the first row 200 - (100 + 60) / 2 = 120, so 100 becomes
  // 220, 60 becomes 180 and red stops at 255. Channel -1 acts as 0, and 7 as 2.
  for (const Case& c : {
           Case{{0, 100}, {200, 100, 60}, {255, 220, 180}},
           Case{{-1, 50}, {100, 150, 200}, {62, 112, 162}},  // -37.5 rounds down.
           Case{{1, 50}, {100, 200, 100}, {125, 225, 125}},
           Case{{7, 100}, {100, 50, 150}, {150, 100, 200}},
           Case{{0, INT32_MAX}, {101, 100, 100}, {255, 255, 255}},
       }) {
    Image image = FlatImage(1, 1, c.in);
    BoostChannelExcess(c.params, RegionOver(image), RegionOver(image));
    CHECK(PixelOf(image, 0, 0) == c.out);
  }
}

}  // namespace
}  // namespace qor
