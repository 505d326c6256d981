// The sharpeners' figures and texts, without a pixel.

#include <random>

#include "filters/sharpen/detail.h"
#include "filters/sharpen/model.h"
#include "filters/sharpen/report.h"
#include "tests/filters/plain_sharpening.h"
#include "tests/support/workbench.h"

namespace qor {
namespace {

using doctest::Approx;

constexpr Point16 kPhotoSize{.v = 2000, .h = 3000};
constexpr SharpenParams kPhotoPrint{.printer = 60, .printHeightMm = 169, .printWidthMm = 254};

// The reports read the colour mode and the acceleration through `globals`, not from the figures,
// so the tests change these fields between two calls.
struct Reporter : Workbench {
  Reporter() {
    host.record.imageMode = ImageMode::Rgb;
    globals.accelerated = true;
  }
};

TEST_CASE("the print starts at the image's own size, each side at most 400 mm") {
  // A side is pixels / dpi × 25.4 with the fraction dropped: 2000 rows at 150 dpi make 338.67, so
  // 338. At 72 dpi both sides pass 400 and are cut. A resolution of 0 gives 0, while a negative
  // one gives the limit.
  const struct {
    Point16 size;
    int32_t verticalDpi, horizontalDpi, heightMm, widthMm;
  } cases[] = {
      {kPhotoSize, 300, 300, 169, 254},
      {kPhotoSize, 150, 600, 338, 127},
      {kPhotoSize, 72, 72, 400, 400},
      {kPhotoSize, 0, 0, 0, 0},
      {kPhotoSize, -300, -300, 400, 400},
      {{430, 430}, 254, 254, 43, 42},  // A hair short in double precision; the height is rounded to single first.
  };
  for (const auto& c : cases) {
    const FilterRecord record{
        .imageSize = c.size, .imageHRes = c.horizontalDpi * kFixedOne, .imageVRes = c.verticalDpi * kFixedOne};
    const SharpenParams p = DefaultParams(kOffset, record);
    CHECK(p.printHeightMm == c.heightMm);
    CHECK(p.printWidthMm == c.widthMm);
  }
  // The smallest resolution above zero makes a width of some 5.5e10 mm, far beyond int32_t, so the
  // limit has to hold before the value becomes an integer.
  CHECK(DefaultParams(kOffset, {.imageSize = {32767, 32767}, .imageHRes = 1}).printWidthMm == 400);
}

TEST_CASE("the device model's figures for a photograph") {
  // The base radius is 0.075 mm × 1.12 over 0.0845833 mm per pixel, 0.9931. Viewing distance 5
  // multiplies it by 6 and divides the recommended 260 dpi to 43. Profile 1 takes 0.8 of the
  // radius and 0.7 of the amount, 122.5 cut to 122; profile 3 takes 1.15 and 1.65. The row with
  // values out of range has 0.8867, without the 1.12, which comes from the default qualities and
  // source.
  const struct {
    const Device* device;
    SharpenParams p;
    double radius;
    int32_t amount, recommendedDpi, printRating;
  } cases[] = {
      {&kOffset, kPhotoPrint, 0.99310, 175, 260, 86},
      {&kColorLaser, {.printer = 2, .printHeightMm = 169, .printWidthMm = 254}, 0.94345, 175, 273, 91},
      {&kInkjet, {.printer = 4, .printHeightMm = 169, .printWidthMm = 254}, 1.39034, 175, 185, 61},
      {&kOffset,
       {.viewingDistance = 5, .printer = 60, .printHeightMm = 169, .printWidthMm = 254},
       5.95862,
       175,
       43,
       14},
      {&kOffset, {.profile = 1, .printer = 60, .printHeightMm = 169, .printWidthMm = 254}, 0.79448, 122, 260, 86},
      {&kOffset, {.profile = 3, .printer = 60, .printHeightMm = 169, .printWidthMm = 254}, 1.14207, 288, 260, 86},
      {&kOffset, {.printer = 0, .printHeightMm = 169, .printWidthMm = 254}, 1.98621, 175, 130, 43},
      {&kOffset, {.printer = 140, .printHeightMm = 169, .printWidthMm = 254}, 0.59586, 175, 433, 144},
      // What only a script can set is neutral.
      {&kOffset,
       {.profile = 7,
        .viewingDistance = 0,
        .printQuality = -1,
        .printer = 60,
        .imageQuality = 5,
        .imageSource = 10,
        .printHeightMm = 169,
        .printWidthMm = 254},
       0.88670,
       175,
       260,
       86},
      {&kOffset,
       {.viewingDistance = 6, .printer = 60, .printHeightMm = 169, .printWidthMm = 254},
       0.99310,
       175,
       260,
       86},
  };
  for (const auto& c : cases) {
    INFO("printer ", c.p.printer, ", profile ", c.p.profile, ", viewing distance ", c.p.viewingDistance);
    const Figures figures = DeviceModel(*c.device, c.p, kPhotoSize);
    // The scales of the two sides are averaged: 169 / 2000 = 0.0845 and 254 / 3000 = 0.084667 give
    // 0.084583 mm, and 25.4 over that is 300.2956 dpi.
    CHECK(figures.mmPerPixel == Approx(0.0845833));
    CHECK(figures.printDpi == Approx(300.2956));
    CHECK(figures.sharpenRadius == Approx(c.radius));
    CHECK(figures.sharpenAmount == c.amount);
    CHECK(figures.recommendedDpi == c.recommendedDpi);
    CHECK(figures.printRating == c.printRating);
  }
}

TEST_CASE("the device model at its limits") {
  const auto offset = [](const SharpenParams& p) { return DeviceModel(kOffset, p, kPhotoSize); };
  // Without a print size the scale stops at 0.0001 mm per pixel, which avoids a division by zero:
  // 25.4 / 0.0001 = 254000 dpi, and 0.075 / 0.0001 = 750 for the radius before the 1.12.
  const Figures noSize = offset({.printer = 60});
  CHECK(noSize.printDpi == Approx(254'000));
  CHECK(noSize.sharpenRadius == Approx(750 * 1.12));
  CHECK(noSize.printRating == 0);

  // A print this large works out at a radius of 0.05. It is raised to 0.2 first and scaled by the
  // profile afterwards, 0.2 × 0.8 = 0.16; the other order would end at 0.2.
  CHECK(offset({.profile = 1, .printer = 60, .printHeightMm = 4000, .printWidthMm = 4000}).sharpenRadius ==
        Approx(0.16));
  CHECK(offset({.viewingDistance = 5, .printer = 60}).recommendedDpi == 43);
  // -15 still counts as the coarsest screen, like 0, while -16 is out of range and gets the figure
  // of the finest, 433, as INT32_MAX does.
  CHECK(offset({.printer = -15}).recommendedDpi == 130);
  CHECK(offset({.printer = -16}).recommendedDpi == 433);
  CHECK(offset({.printer = INT32_MAX}).recommendedDpi == 433);

  // A side counts as at least 5 pixels, so 10 mm over 5 make 2 mm per pixel.
  const Figures tiny = DeviceModel(kOffset, {.printHeightMm = 10, .printWidthMm = 10}, {.v = 1, .h = 4});
  CHECK(tiny.width == 5);
  CHECK(tiny.height == 5);
  CHECK(tiny.mmPerPixel == 2);
}

TEST_CASE("Inputsense weighs the image's detail against the print") {
  // The first three rows share a scale of 0.1 mm per pixel and differ in detail. The last three
  // are sharp enough: radius and amount start from 1, and the profile still scales them, so 1 ×
  // 0.7 becomes an amount of 0 and 1 × 1.65 one of 1.
  const struct {
    int16_t width;
    int32_t widthMm, detail, profile;
    double radius;
    int32_t amount, index, rating;
    bool sharpEnough;
  } cases[] = {
      {2000, 200, 80, 2, 0.95, 195, 211, 102, false},  // Although 0.075 / 0.1 falls a hair short of 0.75.
      {2000, 200, 40, 2, 1.6, 140, 123, 154, false},  {2000, 200, 104, 2, 0.85, 190, 263, 102, false},
      {1000, 150, 230, 2, 1.0, 1, 538, 153, true},    {1000, 150, 230, 1, 0.8, 0, 538, 153, true},
      {1000, 150, 230, 3, 1.15, 1, 538, 153, true},
  };
  for (const auto& c : cases) {
    INFO("detail ", c.detail, ", profile ", c.profile);
    const SharpenParams p{.profile = c.profile, .printer = 60, .printHeightMm = c.widthMm, .printWidthMm = c.widthMm};
    const Figures figures = InputsenseModel(kOffset, p, {c.width, c.width}, c.detail);
    CHECK(figures.sharpenRadius == Approx(c.radius));
    CHECK(figures.sharpenAmount == c.amount);
    CHECK(figures.realResolutionIndex == c.index);
    CHECK(figures.printRating == c.rating);
    CHECK(figures.sharpEnough == c.sharpEnough);
  }
}

TEST_CASE("Inputsense at the ends of its print model") {
  const Figures noSize = InputsenseModel(kOffset, {.printer = 60}, kPhotoSize, 80);
  CHECK(noSize.printDpi == Approx(254'000));
  // The print's term, 0.075 / 0.0001 = 750, is weighted 4 and the detail's, 65 / 80 = 0.8125, is
  // weighted 2. The model itself sets no upper limit to this radius.
  CHECK(noSize.sharpenRadius == Approx((4 * 750 + 2 * 0.8125) * 0.2));
  CHECK(noSize.printRating == 0);

  const SharpenParams farthest{.viewingDistance = 5, .printQuality = 0, .printer = 0};
  CHECK(InputsenseModel(kInkjet, farthest, kPhotoSize, 80).recommendedDpi == 7);

  // A stored level that no measurement gives.
  const Figures flattest = InputsenseModel(kOffset, kPhotoPrint, kPhotoSize, INT32_MAX);
  CHECK(flattest.sharpenAmount == 140);
  CHECK(flattest.printRating == 86);
  CHECK(flattest.realResolutionIndex == INT32_MAX);
}

TEST_CASE("the measured detail is settled once, raised to 5, and weighed up for CMYK on every call") {
  // `analysisReset` is false while a fresh histogram waits to be evaluated; otherwise the stored
  // level is used, raised to 5 if lower. The factor 1.3 for CMYK goes into the returned value and
  // not into the stored one, or a second call would weigh it again. 154 and 155 become 200 and
  // 201, the two sides of the limit for sharp enough.
  const struct {
    ImageMode mode;
    bool measured;
    int32_t stored, used, kept;
  } cases[] = {
      {ImageMode::Rgb, false, 0, 5, 5},        {ImageMode::Rgb, false, 80, 80, 80},
      {ImageMode::Cmyk, false, 80, 104, 80},   {ImageMode::Cmyk, false, 154, 200, 154},
      {ImageMode::Cmyk, false, 155, 201, 155}, {ImageMode::Cmyk, false, INT32_MAX, INT32_MAX, INT32_MAX},
      {ImageMode::Grayscale, true, 0, 99, 99}, {ImageMode::Cmyk, true, 0, 128, 99},
  };
  for (const auto& c : cases) {
    INFO("stored ", c.stored, ", measured ", c.measured);
    SharpenParams p{.detailLevel = c.stored, .analysisReset = !c.measured};
    // The threshold is 3600 / 1050, cut to 3, so these pairs just meet it and the level is 100 - 1
    // = 99. Rows that are not `measured` carry the same histogram and have to ignore it.
    p.gradientHistogram[100] = 3;  // One pair in 1050 of 60 × 60 pixels.
    const FilterRecord record{.imageSize = {60, 60}, .imageMode = c.mode};
    CHECK(MeasuredDetail(p, record) == c.used);
    CHECK(p.detailLevel == c.kept);
    CHECK(p.analysisReset);
  }
}

TEST_CASE("for the screen the detail alone decides") {
  // The radius is 0.5 × 65 / detail, cut to 5 before the profile scales it: detail 5 would give
  // 6.5, is cut to 5 and becomes 5.75 under profile 3. From 201 on the image is sharp enough, and
  // both radius and amount start from 1.
  const struct {
    int32_t detail, profile;
    double radius;
    int32_t amount, index;
  } cases[] = {
      {5, 2, 5.0, 260, 47},   {5, 1, 4.0, 182, 47},     {5, 3, 5.75, 429, 47},
      {65, 7, 0.5, 260, 178}, {130, 2, 0.25, 260, 320}, {200, 2, 0.1625, 260, 472},
      {201, 2, 1.0, 1, 474},  {201, 1, 0.8, 0, 474},    {201, 3, 1.15, 1, 474},
  };
  for (const auto& c : cases) {
    INFO("detail ", c.detail, ", profile ", c.profile);
    const Figures figures = InternetModel({.profile = c.profile}, kPhotoSize, c.detail);
    CHECK(figures.sharpenRadius == Approx(c.radius));
    CHECK(figures.sharpenAmount == c.amount);
    CHECK(figures.realResolutionIndex == c.index);
  }
}

TEST_CASE("the print models equal their plain twin to the last bit, in and just beyond the dialog's ranges") {
  std::minstd_rand random(1);
  // A fixed seed and a plain remainder give the same cases on every platform; the results of the
  // standard distributions differ between libraries.
  const auto between = [&](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
  for (const auto& [output, device] :
       {std::pair{Output::Offset, kOffset}, {Output::ColorLaser, kColorLaser}, {Output::Inkjet, kInkjet}}) {
    for (int round = 0; round < 10'000; ++round) {
      const SharpenParams p{
          .profile = between(0, 4),
          .viewingDistance = between(0, 6),
          .printQuality = between(-1, 5),
          .printer = output == Output::Offset ? between(-20, 150) : between(-1, 8),
          .imageQuality = between(-1, 5),
          .imageSource = between(-1, 10),
          .printHeightMm = between(10, 1000),
          .printWidthMm = between(10, 1000),
      };
      const Point16 size{static_cast<int16_t>(between(5, 6000)), static_cast<int16_t>(between(5, 6000))};
      // Even rounds test the device model, and 0 tells the plain twin that there is no detail to
      // weigh. Odd rounds reach 330, which is 254 with the weight for CMYK.
      const int detail = round % 2 ? between(5, 330) : 0;
      const Figures f = detail ? InputsenseModel(device, p, size, detail) : DeviceModel(device, p, size);
      INFO("round ", round);
      REQUIRE(PlainFigures{f.sharpenRadius, f.sharpenAmount, f.recommendedDpi, f.printRating} ==
              PlainPrintModel(output, p, size, detail));
    }
  }
}

TEST_CASE_FIXTURE(Reporter, "the info lines of each model") {
  CHECK(DeviceReport(DeviceModel(kOffset, kPhotoPrint, kPhotoSize), globals) ==
        InfoLines{"Real Resolution Index: ---, Schärfungsradius = 0.084 = 0.9931 Pixel",
                  "Druckinformation ohne Inputsense nicht verfügbar.",
                  "Größe = 3000x2000 Pixel, 300.30 dpi, Farbmodus = RGB, Beschleunigung: An", "Keine Warnungen."});

  host.record.imageMode = ImageMode::Lab;
  globals.accelerated = false;
  const SharpenParams print{.printer = 60, .printHeightMm = 150, .printWidthMm = 200};
  CHECK(InputsenseReport(InputsenseModel(kOffset, print, {1500, 2000}, 80), globals) ==
        InfoLines{"Real Resolution Index: 211, Schärfungsradius = 0.095 = 0.9500 Pixel",
                  "Bild wird auf 102% der empfohlenen Fläche gedruckt - gute Detailauflösung",
                  "Größe = 2000x1500 Pixel, 254.00 dpi, Farbmodus = Extern, Beschleunigung: Aus", "Keine Warnungen."});

  host.record.imageMode = ImageMode::Grayscale;
  // The resolution shown is 72 despite the print's 300, while the radius in millimetres follows
  // the print size: 0.5 × 0.0846 = 0.042.
  CHECK(InternetReport(InternetModel(kPhotoPrint, kPhotoSize, 65), globals) ==
        InfoLines{"Real Resolution Index: 178, Schärfungsradius = 0.042 = 0.5000 Pixel", " --- ",
                  "Größe = 3000x2000 Pixel, 72.00 dpi, Farbmodus = Monochrome, Beschleunigung: Aus", " --- "});
  // Profile 1 ends at an amount of 0 and the others at 1, so the warning has to depend on
  // `sharpEnough` and not on one amount.
  for (const int32_t profile : {1, 2, 3}) {
    const SharpenParams p{.profile = profile, .printHeightMm = 169, .printWidthMm = 254};
    CHECK(InternetReport(InternetModel(p, kPhotoSize, 201), globals)[3] == "Warnung: Bild scharf genug!");
  }

  host.record.imageMode = ImageMode::Cmyk;
  globals.accelerated = true;
  CHECK(DeviceReport(DeviceModel(kOffset, kPhotoPrint, kPhotoSize), globals)[2] ==
        "Größe = 3000x2000 Pixel, 300.30 dpi, Farbmodus = CMYK, Beschleunigung: An");
}

TEST_CASE_FIXTURE(Reporter, "where each warning begins") {
  // The limits for the resolution follow the recommended 260: 91 is 0.35 of it and 780 three times
  // it, and neither value warns yet. The warning of a blurred print starts above a rating of 300.
  // Texts are joined as they stand, some with a space at the end.
  const struct {
    double printDpi;
    int32_t printRating;
    bool sharpEnough;
    std::string warnings;
  } cases[] = {
      {91, 300, false, "Keine Warnungen."},
      {780, 0, false, "Keine Warnungen."},
      {90.9, 300, false, "Warnung: Bild hat extrem wenig dpi! "},
      {90.9, 301, false, "Warnung: Bild hat extrem wenig dpi! WARNUNG: Unscharfer Druck! "},
      {260, 100, true, "Warnung: Bild scharf genug!"},
      {780.5, 0, true, "Warnung: Bild sehr hoch aufgelöst! Warnung: Bild scharf genug!"},
  };
  for (const auto& c : cases) {
    const Figures figures{
        .printDpi = c.printDpi, .recommendedDpi = 260, .printRating = c.printRating, .sharpEnough = c.sharpEnough};
    CHECK(InputsenseReport(figures, globals)[3] == c.warnings);
  }
}

TEST_CASE_FIXTURE(Reporter, "the rating's word changes after every 50 % from 100 on") {
  const auto line = [&](int32_t rating) { return InputsenseReport({.printRating = rating}, globals)[1]; };
  const char* words[] = {"optimale Schärfe", "gute Detailauflösung", "ausreichende Details", "mangelhafte Auflösung",
                         "Bild wird unscharf!"};
  // A limit belongs to the better word: 100 still gets the first and 101 the second, up to 250 and
  // 251.
  for (int step = 0; step < 4; ++step) {
    CHECK(line(100 + 50 * step).ends_with(words[step]));
    CHECK(line(101 + 50 * step).ends_with(words[step + 1]));
  }
}

}  // namespace
}  // namespace qor
