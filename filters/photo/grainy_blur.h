// The working copy of Dream Soften and Grey Dawn: the image out of focus, on coarse film.
#pragma once

#include "shell/image/grain.h"
#include "shell/image/renderer.h"

namespace qor {

// For a kernel `(Rgb in, Rgb blurred)`.
template <class Kernel>
void RenderPixelsWithGrainyBlur(PluginGlobals& globals, ParameterBlock& block, double blurRadius, int32_t grainAmount,
                                Kernel kernel) {
  RenderRegions(globals, block, BlurReach(blurRadius), [&](const ImageRegion& source, const ImageRegion& destination) {
    const OwnedRegion blurred = BlurredCopy(globals, source, blurRadius);
    AddGrain({grainAmount}, blurred, blurred);
    ForEachPixel(source, blurred, destination, kernel);
  });
}

}  // namespace qor
