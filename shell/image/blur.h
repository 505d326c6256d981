// The one blur of all filters. Distances are image pixels at every rate, so the preview shows the final blur.
#pragma once

#include <algorithm>

#include "shell/image/region.h"

namespace qor {

struct BlurParams {
  double blurRadius;  // Acts as 0.2 when it is less, and as 256 when it is more.
};

constexpr double EffectiveBlurRadius(double radius) { return std::clamp(radius, 0.2, 256.0); }
inline constexpr double kSmallestBoxRadius = 2.5;  // Below it the blur is a true kernel.

// Blurs the active rectangle of `source`, grown by `dx` and `dy`, into the same area of `destination`, which may be the
// source itself. Beyond the source's edges its edge pixels repeat.
void GaussianBlur(BlurParams params, const ImageRegion& source, const ImageRegion& destination, int32_t dx, int32_t dy,
                  const PluginGlobals& globals);

// The two forms behind it, which blur the active rectangle as it is: a true kernel for radii below 2.5, and repeated
// boxes, whose cost does not grow with the radius.
void GaussianBlurDirect(double variance, const ImageRegion& source, const ImageRegion& destination,
                        const PluginGlobals& globals);
void GaussianBlurBoxes(int32_t whole, double fraction, const ImageRegion& source, const ImageRegion& destination,
                       const PluginGlobals& globals);
inline constexpr int32_t kWidestKernelReach = 6;
inline constexpr int32_t kMostBoxPasses = 3;

// How far around the blurred area the blur reads.
constexpr int32_t BlurReach(double blurRadius) {
  const double radius = EffectiveBlurRadius(blurRadius);
  return radius < kSmallestBoxRadius ? kWidestKernelReach : kMostBoxPasses * static_cast<int32_t>(radius);
}

// The blur of the active rectangle of `source`, as a new region.
OwnedRegion BlurredCopy(const PluginGlobals& globals, const ImageRegion& source, double blurRadius);

}  // namespace qor
