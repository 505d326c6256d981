/*
 * Blurs a region by one of two methods, chosen by radius: small radii go to a direct Gaussian,
 * larger ones to boxes. `BlurredCopy` does the same into a new region.
 */
#include "shell/image/blur.h"

namespace qor {
namespace {

// Radius 1 gives a spread of 1.6, hence 1.5, plus 0.1 for passing the first step: 1.6.
double Variance(double radius) {
  const double spread = 1.6 * radius;
  double variance = spread - 0.1;
  for (const double step : {1.5, 1.8, 2.1}) variance += spread > step ? 0.1 : 0.0;
  return variance;
}

}  // namespace

void GaussianBlur(BlurParams params, const ImageRegion& source, const ImageRegion& destination, int32_t dx, int32_t dy,
                  const PluginGlobals& globals) {
  const ImageRegion grown = GrowActiveRect(source, dx, dy);
  // With nothing to blur, the destination stays untouched.
  if (grown.activeRect.Empty()) return;

  const double radius = EffectiveBlurRadius(params.blurRadius);
  if (radius < kSmallestBoxRadius) return GaussianBlurDirect(Variance(radius), grown, destination, globals);
  const auto whole = static_cast<int32_t>(radius);
  // Radius 3.25 is passed as 3 and 0.25.
  GaussianBlurBoxes(whole, static_cast<double>(static_cast<float>(radius)) - whole, grown, destination, globals);
}

OwnedRegion BlurredCopy(const PluginGlobals& globals, const ImageRegion& source, double blurRadius) {
  OwnedRegion blurred = CreateRegion(globals, source.activeRect, source.rate);
  GaussianBlur({blurRadius}, source, blurred, 0, 0, globals);
  return blurred;
}

}  // namespace qor
