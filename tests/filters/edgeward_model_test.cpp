// The sharpeners' figures and texts, without a pixel.

#include <random>

#include "filters/sharpen/model.h"
#include "filters/sharpen/report.h"
#include "tests/filters/plain_sharpening.h"
#include "tests/support/workbench.h"

namespace qor {
namespace {

using doctest::Approx;

constexpr Point16 kPhotoSize{.v = 2000, .h = 3000};
constexpr SharpenParams kPhotoPrint{.printer = 60, .printHeightMm = 169, .printWidthMm = 254};

struct Reporter : Workbench {
  Reporter() {
    host.record.imageMode = ImageMode::Rgb;
    globals.accelerated = true;
  }
};

TEST_CASE("the print starts at the image's own size, each side at most 400 mm") {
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
  CHECK(DefaultParams(kOffset, {.imageSize = {32767, 32767}, .imageHRes = 1}).printWidthMm == 400);
}

TEST_CASE("the device model at its limits") {
  const auto offset = [](const SharpenParams& p) { return DeviceModel(kOffset, p, kPhotoSize); };
  const Figures noSize = offset({.printer = 60});
  CHECK(noSize.printDpi == Approx(254'000));
  CHECK(noSize.sharpenRadius == Approx(750 * 1.12));
  CHECK(noSize.printRating == 0);

  CHECK(offset({.profile = 1, .printer = 60, .printHeightMm = 4000, .printWidthMm = 4000}).sharpenRadius ==
        Approx(0.16));
  CHECK(offset({.viewingDistance = 5, .printer = 60}).recommendedDpi == 43);
  CHECK(offset({.printer = -15}).recommendedDpi == 130);
  CHECK(offset({.printer = -16}).recommendedDpi == 433);
  CHECK(offset({.printer = INT32_MAX}).recommendedDpi == 433);

  const Figures tiny = DeviceModel(kOffset, {.printHeightMm = 10, .printWidthMm = 10}, {.v = 1, .h = 4});
  CHECK(tiny.width == 5);
  CHECK(tiny.height == 5);
  CHECK(tiny.mmPerPixel == 2);
}

TEST_CASE("Inputsense weighs the image's detail against the print") {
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

TEST_CASE("for the screen the detail alone decides") {
  const struct {
    int32_t detail, profile;
    double radius;
    int32_t amount, index;
  } cases[] = {
      {5, 2, 5.0, 260, 47},       {5, 1, 4.0, 182, 47},  {5, 3, 5.75, 429, 47}, {65, 7, 0.5, 260, 178},
      {200, 2, 0.1625, 260, 472}, {201, 2, 1.0, 1, 474}, {201, 1, 0.8, 0, 474}, {201, 3, 1.15, 1, 474},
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
  CHECK(InternetReport(InternetModel(kPhotoPrint, kPhotoSize, 65), globals) ==
        InfoLines{"Real Resolution Index: 178, Schärfungsradius = 0.042 = 0.5000 Pixel", " --- ",
                  "Größe = 3000x2000 Pixel, 72.00 dpi, Farbmodus = Monochrome, Beschleunigung: Aus", " --- "});
  CHECK(InternetReport(InternetModel(kPhotoPrint, kPhotoSize, 201), globals)[3] == "Warnung: Bild scharf genug!");
}

TEST_CASE_FIXTURE(Reporter, "where each warning begins") {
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
  for (int step = 0; step < 4; ++step) {
    CHECK(line(100 + 50 * step).ends_with(words[step]));
    CHECK(line(101 + 50 * step).ends_with(words[step + 1]));
  }
}

}  // namespace
}  // namespace qor
