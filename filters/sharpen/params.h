// What all seven sharpeners keep in the parameter block.
#pragma once

#include <array>
#include <cstdint>

namespace qor {

// Counts neighbouring pixels by how much they differ in brightness.
using GradientHistogram = std::array<int32_t, 256>;

// Scripts and settings files carry the first six, four or one of these, as far as the filter's dialog goes.
struct SharpenParams {
  int32_t profile = 2;
  int32_t viewingDistance = 1;
  int32_t printQuality = 2;
  int32_t printer = 0;  // A screen ruling or a resolution. Its default is the device's.
  int32_t imageQuality = 2;
  int32_t imageSource = 1;

  // Taken from the image at every invocation.
  int32_t printHeightMm = 0;
  int32_t printWidthMm = 0;

  // The Inputsense measurement.
  int32_t detailLevel = 0;
  GradientHistogram gradientHistogram{};
  bool analysisReset = true;  // The histogram is stale, or `detailLevel` has been derived from it.
};

}  // namespace qor
