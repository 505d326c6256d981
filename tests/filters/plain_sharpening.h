// The sharpeners' print models written plainly, step by step, with tables of their own.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "filters/sharpen/params.h"
#include "platform/host_interface.h"

namespace qor {

// Chooses the printer and quality tables in PlainPrintModel.
enum class Output { Offset, ColorLaser, Inkjet };

struct PlainFigures {
  double radius;
  int amount;
  int recommendedDpi;
  int printRating;

  // Compares the radius exactly, so even a different order of the floating-point steps can make
  // two results unequal.
  bool operator==(const PlainFigures&) const = default;
};

// An index outside the table counts as 1, so unknown settings change nothing.
inline double PlainFactor(const std::vector<double>& factors, int index) {
  return index >= 0 && index < std::ssize(factors) ? factors[index] : 1;
}

// A `detail` of 0 stands for the filters without Inputsense.
inline PlainFigures PlainPrintModel(Output output, const SharpenParams& p, Point16 size, int detail) {
  // Averages both directions: 100 mm over 1000 pixels and 300 mm over 1500 give 0.15. Neither side
  // of the size may be 0.
  const double mmPerPixel = 0.5 * (1.0 * p.printHeightMm / size.v + 1.0 * p.printWidthMm / size.h);

  // For offset the parameter is a number, not an index: 60 gives 1, and the factor stays within
  // 0.6 to 2.
  double printer = std::max(0.6, std::min(2.0, 75 / (15.0 + p.printer)));
  double quality = PlainFactor({1.3, 1.15, 1, 0.9, 0.8}, p.printQuality);
  if (output == Output::ColorLaser) printer = PlainFactor({1.6, 1.3, 0.95, 0.88, 0.8, 0.73, 0.68, 0.65}, p.printer);
  if (output == Output::Inkjet) printer = PlainFactor({3.6, 2.9, 2.2, 1.6, 1.4, 1.1, 0.9, 0.7}, p.printer);
  if (output == Output::Inkjet) quality = PlainFactor({1.6, 1.3, 1, 0.8, 0.65}, p.printQuality);

  double factor = quality * printer;
  if (detail == 0) {
    factor *= PlainFactor({1.37, 1.2, 1, 0.92, 0.84}, p.imageQuality);
    factor *= PlainFactor({1.28, 1.12, 1.05, 0.98, 1.4, 1.15, 1.05, 1.42, 1.15, 0.95}, p.imageSource);
  }
  double radius = 0.075 * std::max(0.35, std::min(4.5, factor)) / mmPerPixel;
  radius *= PlainFactor({1, 1, 1.3, 2, 1.8, 6}, p.viewingDistance);

  int dpi = static_cast<int>(260 / printer / quality);
  // Each step truncates to whole dots, so the factors must not be merged.
  if (p.viewingDistance == 2) dpi = static_cast<int>(dpi * 0.7692307692307692);
  if (p.viewingDistance == 3) dpi /= 2;
  if (p.viewingDistance == 4) dpi = static_cast<int>(dpi * 0.5555555555555556);
  if (p.viewingDistance == 5) dpi /= 6;

  int amount = p.profile == 1 ? 122 : p.profile == 3 ? 288 : 175;
  int ratingDpi = dpi;
  if (detail == 0) {
    radius = std::max(radius, 0.2);
  } else {
    const double natural = std::min(10.0, 65.0 / detail);
    // The amount peaks at 200 where both radii agree and falls to 140 once they are a full radius
    // apart. The tiny addend keeps a hair's rounding error from costing a whole step.
    amount = 140 + static_cast<int>(60 * std::max(0.0, 1 - std::abs(1 - natural / radius)) + 1e-9);
    radius = (4 * std::max(natural, radius) + 2 * std::min(natural, radius)) * 0.2;
    if (detail > 200 && radius < 0.6) radius = amount = 1;
    amount = static_cast<int>(amount * PlainFactor({1, 0.7, 1, 1.65}, p.profile));
    // Changes the rating alone, not the recommended dpi. A detail of 30 doubles it: 100 / 50.
    if (detail < 60) ratingDpi = 100 * dpi / (5 * detail / 3);
  }
  // The rating is the print width in percent of the width that the pixels fill at ratingDpi.
  return {radius * PlainFactor({1, 0.8, 1, 1.15}, p.profile), amount, dpi,
          static_cast<int>(p.printWidthMm * 0.03937007874015748 * 100 / (1.0 * size.h / ratingDpi))};
}

}  // namespace qor
