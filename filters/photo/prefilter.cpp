#include "filters/photo/prefilter.h"

#include "filters/photo/haze_correction.h"
#include "shell/image/pixel_loop.h"

namespace qor {
namespace {

// A prefilter makes a colour within 0..255 of a pixel, its mean, and its row's `depth` in thousandths of the height.
using Formula = Rgb(Rgb in, int32_t mean, int32_t depth);

// How far a row lies above the horizon, which is taken to be at 60 % of the height.
constexpr int32_t Altitude(int32_t depth) { return std::max(600 - depth, 0); }

constexpr Rgb BehindRed(Rgb in, int32_t mean) { return in + (in.r - mean); }
constexpr Rgb BehindPaleRed(Rgb in, int32_t mean) { return in + (in.r - mean) / 2; }

Rgb HazeCorrected(Rgb color, int32_t mean) {
  static constexpr auto kCorrected = TabulateHazeLean([](int32_t level) { return Clamp(HazeContrast(level)); });
  return kCorrected[HazeWidened(color, mean)];
}

Rgb BrightnessRamp(Rgb in, int32_t mean, int32_t depth) { return Clamp(BehindRed(in, mean) + (depth - 400) / 20); }

Rgb DeepenSky(Rgb in, int32_t mean, int32_t depth) {
  return Clamp(BehindPaleRed(in, mean) - Rgb{12, 11, 7} * Altitude(depth) / 100);
}

Rgb RedFilter(Rgb in, int32_t mean, int32_t) { return Clamp(BehindRed(in, mean)); }
Rgb Nature(Rgb in, int32_t mean, int32_t) { return Clamp(in + (in.g - mean)); }
Rgb Landscape(Rgb in, int32_t mean, int32_t) { return Clamp(in + 2 * (mean - in.b)); }
Rgb Hazeguard(Rgb in, int32_t mean, int32_t) { return HazeCorrected(in, mean); }
Rgb SpecialContrast(Rgb in, int32_t mean, int32_t) { return HazeCorrected(BehindRed(in, mean), mean); }

Rgb Combination(Rgb in, int32_t mean, int32_t depth) {
  const int32_t altitude = Altitude(depth);
  const Rgb bluerSky{-altitude / 15, -altitude / 30, altitude / 100};
  return HazeCorrected(BehindPaleRed(in, mean) + bluerSky, mean);
}

template <Formula kFormula>
void Apply(const PrefilterParams& params, const ImageRegion& source, const ImageRegion& destination) {
  const auto step = Tabulate<-255, 255>([&](int64_t distance) { return distance * params.strength / 80; });
  const int32_t height = std::max(params.imageHeight, 1);

  ImageRegion row = destination;
  for (int32_t y = destination.activeRect.top; y < destination.activeRect.bottom; y += row.rate) {
    row.activeRect.top = y;
    row.activeRect.bottom = y + row.rate;
    const int32_t depth = std::clamp(y, 0, height) * 1000 / height;
    ForEachPixel(source, row, [&step, depth](Rgb in) { return in + step[kFormula(in, Mean(in), depth) - in]; });
  }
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
  CopyColors(source, destination);
}

}  // namespace qor
