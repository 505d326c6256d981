/*
 * Recolours a region pixel by pixel with one of several formulas. `ApplyPrefilter` picks the
 * formula and hands it as a template argument to `Apply`, which runs the loop, supplies the
 * pixel's mean and its row's depth, and blends the clamped result with the original. The formulas
 * are built from a few shared steps, and those that do not depend on the row ignore the depth.
 */
#include "filters/photo/prefilter.h"

#include "filters/photo/haze_correction.h"
#include "shell/image/batch_loop.h"

namespace qor {
namespace {

// A prefilter makes a colour of a pixel, its mean, and its row's `depth` in thousandths of the image's height.
using Formula = RgbBatch(const RgbBatch& in, const Batch& mean, int32_t depth);

// How far a row lies above the horizon, which is taken to be at 60 % of the height.
int32_t Altitude(int32_t depth) { return std::max(600 - depth, 0); }

// The same amount goes to all three channels, so brightness changes but the differences between
// channels stay: (200, 100, 60) with a mean of 120 gains 80 everywhere.
RgbBatch BehindRed(const RgbBatch& in, const Batch& mean) { return in + (in.r - mean); }
RgbBatch BehindPaleRed(const RgbBatch& in, const Batch& mean) { return in + (in.r - mean) / 2; }
RgbBatch HazeCorrected(const RgbBatch& in, const Batch& mean) { return HazeContrast(HazeBalance(in, mean)); }

RgbBatch BrightnessRamp(const RgbBatch& in, const Batch& mean, int32_t depth) {
  // Runs from -20 at the top through 0 at 40 % of the height to +30 at the bottom.
  return BehindRed(in, mean) + (depth - 400) / 20;
}

RgbBatch DeepenSky(const RgbBatch& in, const Batch& mean, int32_t depth) {
  // The top row, at altitude 600, loses (72, 66, 42), and rows from the horizon down lose nothing.
  // Blue loses least, so the sky darkens toward blue.
  return BehindPaleRed(in, mean) - Rgb{12, 11, 7} * Altitude(depth) / 100;
}

RgbBatch RedFilter(const RgbBatch& in, const Batch& mean, int32_t) { return BehindRed(in, mean); }
RgbBatch Nature(const RgbBatch& in, const Batch& mean, int32_t) { return in + (in.g - mean); }
RgbBatch Landscape(const RgbBatch& in, const Batch& mean, int32_t) { return in + 2 * (mean - in.b); }
RgbBatch Hazeguard(const RgbBatch& in, const Batch& mean, int32_t) { return HazeCorrected(in, mean); }

RgbBatch SpecialContrast(const RgbBatch& in, const Batch& mean, int32_t) {
  // The mean is still that of the original pixel. The haze balance therefore widens the shift from
  // `BehindRed` as well: 80 grows to 100 in red, 96 in green and 120 in blue.
  return HazeCorrected(BehindRed(in, mean), mean);
}

RgbBatch Combination(const RgbBatch& in, const Batch& mean, int32_t depth) {
  const int32_t altitude = Altitude(depth);
  // At the top this is (-40, -20, 6). It goes in before the haze correction, which enlarges it
  // further.
  const Rgb bluerSky{-altitude / 15, -altitude / 30, altitude / 100};
  return HazeCorrected(BehindPaleRed(in, mean) + bluerSky, mean);
}

template <Formula kFormula>
void Apply(const PrefilterParams& params, const ImageRegion& source, const ImageRegion& destination) {
  // At least 1, because the depth is divided by it.
  const int32_t height = std::max(params.imageHeight, 1);
  const Batch strength = params.strength;
  ForEachBatch(source, destination, [=](const PointBatch& at, const RgbBatch& in) {
    // Rows outside the image take the depth of its nearest edge, which keeps the depth within
    // 0..1000.
    const int32_t depth = std::clamp(at.y, 0, height) * 1000 / height;
    // 80 is the full effect, and more overshoots the formula's colour. With 50, a channel of 100
    // that the formula turns into 140 ends at 125.
    return in + (Clamp(kFormula(in, Mean(in), depth)) - in) * strength / 80;
  });
}

}  // namespace

void ApplyPrefilter(const PrefilterParams& params, const ImageRegion& source, const ImageRegion& destination) {
  switch (params.prefilter) {
    case Prefilter::BrightnessRamp:
      return Apply<BrightnessRamp>(params, source, destination);
    case Prefilter::DeepenSky:
      return Apply<DeepenSky>(params, source, destination);
    case Prefilter::RedFilter:
      return Apply<RedFilter>(params, source, destination);
    case Prefilter::Nature:
      return Apply<Nature>(params, source, destination);
    case Prefilter::Landscape:
      return Apply<Landscape>(params, source, destination);
    case Prefilter::Hazeguard:
      return Apply<Hazeguard>(params, source, destination);
    case Prefilter::SpecialContrast:
      return Apply<SpecialContrast>(params, source, destination);
    case Prefilter::Combination:
      return Apply<Combination>(params, source, destination);
  }
  // Reached only by a value that is no enumerator, since each case returns.
  CopyColors(source, destination);
}

}  // namespace qor
