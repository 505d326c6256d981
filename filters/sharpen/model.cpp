#include "filters/sharpen/model.h"

#include <algorithm>
#include <cmath>

#include "filters/sharpen/truncate.h"

namespace qor {
namespace {

constexpr double kInchesPerMm = 0.03937007874015748;
constexpr double kScreenDpi = 72;
constexpr double kRoundingError = 1e-9;  // Round print sizes give whole amounts, which must not fall a hair short.

// What a print of factor 1 calls for when it is held in the hand.
constexpr double kStandardDpi = 260;
constexpr double kStandardRadiusMm = 0.075;

double LengthMm(int32_t pixels, Fixed resolution) {
  return pixels * 10.0 / (static_cast<double>(resolution) / kFixedOne) * 2.54;
}

int32_t WithinBook(double lengthMm) {
  const int32_t whole = Truncate(lengthMm);
  return whole < 0 || whole > kBook.largestPrintMm ? kBook.largestPrintMm : whole;
}

Figures Geometry(const SharpenParams& p, Point16 imageSize) {
  const int32_t width = std::max<int32_t>(imageSize.h, 5);
  const int32_t height = std::max<int32_t>(imageSize.v, 5);
  const double across = static_cast<double>(p.printWidthMm) / width;
  const double down = static_cast<double>(p.printHeightMm) / height;
  const double mmPerPixel = std::max(0.5 * (down + across), 0.0001);
  return {.width = width, .height = height, .mmPerPixel = mmPerPixel, .printDpi = 25.4 / mmPerPixel};
}

double PrinterFactor(const Device& device, int32_t printer) {
  return device.resolutions ? device.resolutions->Factor(printer) : std::clamp(75 / (printer + 15.0), 0.6, 2.0);
}

// The resolution and the radius that the print asks for, given how soft the image is to begin with.
Figures PrintModel(const Device& device, const SharpenParams& p, Point16 imageSize, double imageSourceFactor,
                   double imageQualityFactor) {
  const double printerFactor = PrinterFactor(device, p.printer);
  const double printQualityFactor = device.printQualities.Factor(p.printQuality);
  const double sharpenFactor =
      std::clamp(imageSourceFactor * (printQualityFactor * printerFactor * imageQualityFactor), 0.35, 4.5);
  const double distance = ViewingDistanceOf(p.viewingDistance).factor;

  Figures figures = Geometry(p, imageSize);
  figures.recommendedDpi = Truncate(Truncate(kStandardDpi / printerFactor / printQualityFactor) * (1 / distance));
  figures.sharpenRadius = kStandardRadiusMm * sharpenFactor / figures.mmPerPixel * distance;
  return figures;
}

int32_t PrintRating(int32_t printWidthMm, int32_t width, int32_t dpi) {
  return Truncate(printWidthMm * kInchesPerMm * 100 / (static_cast<double>(width) / dpi));
}

// The radius that suits the image's own edges: the steeper they are, the smaller.
double NaturalRadius(int32_t detail) { return std::min(65.0 / detail, 10.0); }

// How every Inputsense model ends: a crisp image is all but left alone, and the profile has the last word.
Figures Concluded(Figures figures, const Profile& profile, int32_t detail) {
  figures.sharpEnough = detail > 200 && figures.sharpenRadius < 0.6;
  if (figures.sharpEnough) {
    figures.sharpenRadius = 1;
    figures.sharpenAmount = 1;
  }
  figures.sharpenRadius *= profile.radiusFactor;
  figures.sharpenAmount = Truncate(figures.sharpenAmount * profile.amountFactor);
  figures.realResolutionIndex = Truncate(2.18 * detail + 36.7);
  return figures;
}

}  // namespace

SharpenParams DefaultParams(const Device& device, const FilterRecord& record) {
  return {
      .printer = device.defaultPrinter,
      .printHeightMm = WithinBook(static_cast<float>(LengthMm(record.imageSize.v, record.imageVRes))),
      .printWidthMm = WithinBook(LengthMm(record.imageSize.h, record.imageHRes)),
  };
}

Figures DeviceModel(const Device& device, const SharpenParams& p, Point16 imageSize) {
  const Profile profile = ProfileOf(p.profile);
  Figures figures =
      PrintModel(device, p, imageSize, kImageSources.Factor(p.imageSource), kImageQualities.Factor(p.imageQuality));
  figures.sharpenRadius = std::max(figures.sharpenRadius, 0.2) * profile.radiusFactor;
  figures.sharpenAmount = profile.deviceAmount;
  figures.printRating = PrintRating(p.printWidthMm, figures.width, figures.recommendedDpi);
  return figures;
}

Figures InputsenseModel(const Device& device, const SharpenParams& p, Point16 imageSize, int32_t detail) {
  Figures figures = PrintModel(device, p, imageSize, 1, 1);

  // The radius leans toward the larger of the two, and the amount grows as they come to agree.
  const double printRadius = figures.sharpenRadius;
  const double naturalRadius = NaturalRadius(detail);
  const auto [smaller, larger] = std::minmax(naturalRadius, printRadius);
  const double radiusMatch = std::max(1 - std::abs(1 - naturalRadius / printRadius), 0.0);
  figures.sharpenRadius = (4 * larger + 2 * smaller) * 0.2;
  figures.sharpenAmount = 140 + Truncate(60 * radiusMatch + kRoundingError);

  // Below a detail of 60 the pixels count for less, and the print needs more of them.
  const int32_t ratingDpi = 100 * figures.recommendedDpi / (5 * std::min(detail, 60) / 3);
  figures.printRating = PrintRating(p.printWidthMm, figures.width, ratingDpi);
  return Concluded(figures, ProfileOf(p.profile), detail);
}

Figures InternetModel(const SharpenParams& p, Point16 imageSize, int32_t detail) {
  Figures figures = Geometry(p, imageSize);
  figures.printDpi = kScreenDpi;
  figures.sharpenRadius = 0.5 * NaturalRadius(detail);
  figures.sharpenAmount = 260;
  return Concluded(figures, ProfileOf(p.profile), detail);
}

}  // namespace qor
