// The sharpeners' pixels and their measurement of the image.

#include <numeric>

#include "shell/records.h"
#include "tests/filters/plain_sharpening.h"
#include "tests/support/modules.h"
#include "tests/support/plain_blur.h"

namespace qor {
namespace {

constexpr std::string_view kInternet = "EdgewardInternetInputsense";

// The edge is half the sum of the luminance's and the channel's own difference, so a grey
// difference counts in full. Shifts round down, the division towards zero: 90 against 100 with
// profile 2 makes -20 >> 1 = -10 and -20 >> 3 = -3, then -13 × 175 / 100 = -22, giving 68. Profile
// 3 adds nothing to dark edges. Results beyond 0 to 255 are returned unclamped.
Rgb PlainUnsharp(Rgb in, Rgb blurred, int amount, int profile) {
  const Rgb difference = in - blurred;
  const int luminance = (2 * difference.r + difference.g + difference.b) >> 2;
  const auto channel = [&](int level, int own) {
    const int edge = luminance + own;
    const int extra = edge >= 0 || profile == 3 ? 0 : profile == 1 ? edge >> 2 : edge >> 3;
    return level + ((edge >> 1) + extra) * amount / 100;
  };
  return PerChannel(channel, in, difference);
}

// Knows nothing of tiles, so whatever equals it has no seam.
Image PlainSharpened(const Image& image, double radius, int amount, int profile) {
  const Image blurred = PlainBlur(image, std::min(radius, 10.0));
  return PaintImage(image.width, image.height, [&](Point p) {
    return PlainUnsharp(PixelOf(image, p.x, p.y), PixelOf(blurred, p.x, p.y), amount, profile);
  });
}

// Grey columns, black and `level` by turns: a detail of `level` - 1.
Image Stripes(int level, int width = 60, int height = 60) {
  return PaintImage(width, height, [&](Point p) { return p.x % 2 * level; });
}

// The cyan, magenta and black plates as red, green and blue.
Image Plates(const Image& cmyk) {
  return PaintImage(cmyk.width, cmyk.height, [&](Point p) {
    const uint8_t* inks = cmyk.At(p.x, p.y);
    return Rgb{inks[0], inks[1], inks[3]};
  });
}

// The screen sharpener under a host that lets us look into its records.
struct Inspected {
  SharpenParams Params() const {
    const HandleLock block(host.record.handleProcs, host.record.parameters);
    return ParamsOf<SharpenParams>(*block.As<ParameterBlock>());
  }

  HandleLock Globals() const { return {host.record.handleProcs, reinterpret_cast<Handle>(host.data)}; }

  SharpenParams Measure(Document document) {
    REQUIRE(host.Run(document) == kSuccess);
    return Params();
  }

  Host host{InProcess(FindModule(kInternet))};
};

int Total(const GradientHistogram& histogram) { return std::accumulate(histogram.begin(), histogram.end(), 0); }

TEST_CASE("the plain unsharp mask gives the known values") {
  CHECK(PlainUnsharp(100, 90, 175, 2) == 117);
  CHECK(PlainUnsharp(90, 100, 175, 2) == 68);
  CHECK(PlainUnsharp(90, 100, 122, 1) == 72);
  CHECK(PlainUnsharp(90, 100, 288, 3) == 62);
  CHECK(PlainUnsharp({200, 100, 100}, 100, 175, 2) == Rgb{331, 143, 143});
  CHECK(PlainUnsharp(250, 200, 288, 3) == 394);
  CHECK(PlainUnsharp(100, 0, 1, 2) == 101);  // At an amount of 1 only the steepest edges count.
  CHECK(PlainUnsharp(99, 0, 1, 2) == 99);
  // -67 - 34 = -101 makes a whole step of one hundredth, -66 - 33 = -99 in the next case does not.
  CHECK(PlainUnsharp(0, 67, 1, 1) == -1);
  CHECK(PlainUnsharp(0, 66, 1, 1) == 0);
}

TEST_CASE("each print sharpener follows its model, across tiles without a seam") {
  // Four tiles of a photograph, 90 × 87 mm. The stripes in one corner set its detail to 139.
  const Image image = PaintImage(320, 310, [](Point p) {
    return p.x < 40 && p.y < 40    ? p.x % 2 * 140
           : p.x == 40 && p.y < 40 ? 140
                                   : PixelOf(Photograph(), p.x + 90, p.y) / 2;
  });
  // `values` is what the script gives, `meant` the parameters once defaults have filled the rest,
  // where the printer's default depends on the device. A detail of 0 selects the device model.
  const struct {
    std::string_view name;
    Output output;
    int detail;
    Values values;
    SharpenParams meant;
  } cases[] = {
      {"EdgewardOffset", Output::Offset, 0, {}, {2, 1, 2, 60, 2, 1}},
      {"EdgewardOffset", Output::Offset, 0, {1, 5, 0, -15, 4, 7}, {1, 5, 0, -15, 4, 7}},
      {"EdgewardColorLaser", Output::ColorLaser, 0, {7, 3}, {7, 3, 2, 2, 2, 1}},
      {"EdgewardInkjet", Output::Inkjet, 0, {3, 5, 1}, {3, 5, 1, 4, 2, 1}},
      {"EdgewardOffsetInputsense", Output::Offset, 139, {}, {2, 1, 2, 60}},
      {"EdgewardColorLaserInputsense", Output::ColorLaser, 139, {1, 4}, {1, 4, 2, 2}},
      {"EdgewardInkjetInputsense", Output::Inkjet, 139, {3, 5, 0}, {3, 5, 0, 4}},
  };
  // Copied, as the print size is filled in here: 320 pixels at 90 dpi are 90.3 mm and 310 are
  // 87.5, cut to 90 and 87.
  for (auto c : cases) {
    INFO(c.name);
    c.meant.printWidthMm = 90;
    c.meant.printHeightMm = 87;
    const PlainFigures figures = PlainPrintModel(c.output, c.meant, {.v = 310, .h = 320}, c.detail);
    CHECK(Difference(Filtered(c.name, {.image = image, .dpi = 90}, c.values),
                     PlainSharpened(image, figures.radius, figures.amount, c.meant.profile)) == "");
  }
  CHECK(Difference(Filtered(kInternet, image, {3}), PlainSharpened(image, 0.5 * (65.0 / 139) * 1.15, 429, 3)) == "");
  // Sharp enough: next to nothing is done, and with the gentler profile nothing at all.
  const Image crisp = Stripes(230);
  CHECK(Difference(Filtered(kInternet, crisp), PlainSharpened(crisp, 1, 1, 2)) == "");
  CHECK(Difference(Filtered(kInternet, crisp, {1}), crisp) == "");
  CHECK(Difference(Filtered("EdgewardOffsetInputsense", crisp, {3}), PlainSharpened(crisp, 1.15, 1, 3)) == "");
}

TEST_CASE("the blur radius stops at 10, in the preview after the zoom has reduced it") {
  // 600 × 400 pixels on 10 × 6 mm, seen from afar.
  const double radius = 0.075 * 1.12 / (0.5 * (6.0 / 400 + 10.0 / 600)) * 6;
  const Document document{.image = Photograph(), .dpi = 1500};
  Image view = NoiseImage(90, 70);
  for (uint8_t& byte : view.bytes) byte = byte < 128 ? 0 : 255;
  for (const int zoom : {1, 3, 4, 10}) {
    INFO("zoom ", zoom);
    CHECK(Difference(Previewed("EdgewardOffset", document, view, zoom, {}, {2, 5}),
                     PlainSharpened(view, radius / zoom, 175, 2)) == "");
  }
}

TEST_CASE_FIXTURE(Inspected, "the pre-scan counts neighbours within each tile by a third of their difference") {
  // The channels' differences are summed with their signs, so opposite changes cancel out: 20 + 0
  // - 20 counts as 0. The other pairs give 5 / 3 = 1, 65 / 3 = 21 and 255.
  const Rgb row[] = {{10, 20, 30}, {30, 20, 10}, {30, 25, 10}, 0, 255};
  GradientHistogram expected{};
  expected[0] = expected[1] = expected[21] = expected[255] = 1;
  CHECK(Measure({PaintImage(5, 1, [&](Point p) { return row[p.x]; })}).gradientHistogram == expected);

  // Tiles are 200 pixels wide, and pairs across their border are not counted: 400 columns give 199
  // twice, and a 201st column, alone in its tile, gives none.
  CHECK(Total(Measure({NoiseImage(400, 1, ImageMode::Rgb, true)}).gradientHistogram) == 2 * 199);
  CHECK(Total(Measure({NoiseImage(201, 201, ImageMode::Grayscale)}).gradientHistogram) == 199 * 201);
  CHECK(Total(Measure({NoiseImage(1, 30)}).gradientHistogram) == 0);
}

TEST_CASE_FIXTURE(Inspected, "every invocation finds the difference that one pair in 1050 exceeds") {
  // The threshold is 70 × 60 / 1050. Four rows of 90 meet it and give 89; with three the search
  // goes on down to the pairs of 30 and gives 29.
  const auto steepPairs = [](int count) {  // Where the threshold is 4.
    return PaintImage(70, 60, [&](Point p) { return p.x == 0 ? p.y < count ? 90 : 30 : 0; });
  };
  CHECK(Measure({steepPairs(4)}).detailLevel == 89);
  CHECK(Measure({steepPairs(3)}).detailLevel == 29);
  CHECK(Measure({Stripes(254)}).detailLevel == 253);
  // Differences of 255 are not counted, so nothing is found and the least level, 5, results. The
  // 900 pixels of the next image make a threshold of 0, which the highest level, 254, meets
  // without a single pair.
  CHECK(Measure({Stripes(255)}).detailLevel == 5);
  CHECK(Measure({Stripes(20, 30, 30)}).detailLevel == 254);

  // The threshold is that of the whole image, however few pairs are selected.
  CHECK(Measure({Stripes(100, 300, 350), Rect{5, 5, 15, 16}}).detailLevel == 99);
  CHECK(Measure({Stripes(100, 300, 350), Rect{5, 5, 15, 15}}).detailLevel == 5);
}

TEST_CASE_FIXTURE(Inspected, "tiles that the host fails to deliver are left out of the measurement") {
  // This loses the first tile, 200 columns wide; the remaining 50 columns give 49 pairs in each of
  // 10 rows.
  host.advanceStateFault = {.failAt = 1};
  const SharpenParams partial = Measure({Stripes(50, 250, 10)});
  CHECK(Total(partial.gradientHistogram) == 49 * 10);
  CHECK(partial.detailLevel == 49);

  host.advanceStateFault = {.failAt = 1};
  // The image is a single tile, so nothing is measured and the level of the run before stays: 49,
  // neither the 99 of these stripes nor the least level.
  CHECK(Measure({Stripes(100)}).detailLevel == 49);
  host.record.advanceState = nullptr;
  CHECK(Measure({Stripes(100)}).detailLevel == 49);
}

TEST_CASE_FIXTURE(Inspected, "a conversion that fails in the pre-scan ends the run and leaves no trace") {
  Document document{NoiseImage(10, 10, ImageMode::Lab)};
  host.colorServicesFault = {.failAt = 5};
  CHECK(host.Run(document) != kSuccess);
  CHECK_FALSE(Globals().As<PluginGlobals>()->prescanActive);
  CHECK(IsTidy(host));
}

TEST_CASE_FIXTURE(Inspected, "CMYK is always measured on its plates, and sharpened on them when accelerated") {
  Image cmyk = NoiseImage(60, 50, ImageMode::Cmyk, true);
  // Neighbours now differ by at most 63, so the weighed detail stays below 201 and the amount is
  // 260.
  for (uint8_t& byte : cmyk.bytes) byte = 100 + byte / 4;
  const SharpenParams plates = Measure({Plates(cmyk)});
  const int detail = plates.detailLevel * 13 / 10;

  Document exact{cmyk};
  REQUIRE(host.Run(exact) == kSuccess);
  CHECK(Params().gradientHistogram == plates.gradientHistogram);
  CHECK(Params().detailLevel == plates.detailLevel);
  const Image rgb = PlainSharpened(ConvertImage(cmyk, ImageMode::Rgb), 0.5 * (65.0 / detail), 260, 2);
  const Image converted = ConvertImage(rgb, ImageMode::Cmyk);

  Document fast{cmyk};
  Globals().As<PluginGlobals>()->accelerated = true;
  REQUIRE(host.Run(fast) == kSuccess);
  const Image sharpened = PlainSharpened(Plates(cmyk), 0.5 * (65.0 / detail), 260, 2);

  Image expectedExact = cmyk;
  Image expectedFast = cmyk;
  for (int y = 0; y < cmyk.height; ++y) {
    for (int x = 0; x < cmyk.width; ++x) {
      std::copy_n(converted.At(x, y), 4, expectedExact.At(x, y));
      // Cyan and magenta come back from red and green, black from blue, and yellow, at index 2,
      // keeps its source value. The exact path goes through RGB and replaces all four inks.
      std::copy_n(sharpened.At(x, y), 2, expectedFast.At(x, y));
      expectedFast.At(x, y)[3] = sharpened.At(x, y)[2];
    }
  }
  CHECK(Difference(exact.image, expectedExact) == "");
  CHECK(Difference(fast.image, expectedFast) == "");
}

}  // namespace
}  // namespace qor
