// The frame of every renderer: whatever the image's mode, the kernel sees RGB.
#pragma once

#include <functional>

#include "shell/image/blur.h"
#include "shell/image/pixel_loop.h"
#include "shell/image/table.h"
#include "shell/records.h"

namespace qor {

using RegionKernel = std::function<void(const ImageRegion& source, const ImageRegion& destination)>;

// Has `kernel` fill the active rectangle of the block's destination. It may read the source up to `reach` image pixels
// around that rectangle. Source and destination can be the same pixels, so it reads a pixel before it writes it.
void RenderRegions(PluginGlobals& globals, ParameterBlock& block, int32_t reach, const RegionKernel& kernel);

// A filter's reach when its renderer blurs by the same radius at every setting.
template <int32_t kReach>
int32_t FixedReach(ParameterBlock& /*block*/) {
  return kReach;
}

// A filter's reach when its renderer blurs by `kRadius(params)`.
template <class Params, auto kRadius>
int32_t BlurReachOf(ParameterBlock& block) {
  return BlurReach(kRadius(ParamsOf<Params>(block)));
}

// For a kernel `(Rgb in)` or `(Point at, Rgb in)`.
template <class Kernel>
void RenderPixels(PluginGlobals& globals, ParameterBlock& block, Kernel kernel) {
  RenderRegions(globals, block, 0, [&](const ImageRegion& source, const ImageRegion& destination) {
    ForEachPixel(source, destination, kernel);
  });
}

// For a kernel `(Rgb in, Rgb blurred)` or `(Point at, Rgb in, Rgb blurred)`.
template <class Kernel>
void RenderPixelsWithBlur(PluginGlobals& globals, ParameterBlock& block, double blurRadius, Kernel kernel) {
  RenderRegions(globals, block, BlurReach(blurRadius), [&](const ImageRegion& source, const ImageRegion& destination) {
    ForEachPixel(source, BlurredCopy(globals, source, blurRadius), destination, kernel);
  });
}

}  // namespace qor
