#include "shell/image/renderer.h"

#include "shell/image/mode_conversion.h"

namespace qor {

void RenderRegions(PluginGlobals& globals, ParameterBlock& block, int32_t reach, const RegionKernel& kernel) {
  const ImageRegion& source = block.source;
  const ImageRegion& destination = block.destination;
  if (source.mode == ImageMode::Rgb) return kernel(source, destination);

  const OwnedRegion rgb = ConvertRegionToMode(ImageMode::Rgb, globals, CropRegion(source, reach));
  kernel(rgb, rgb);

  // The planes that the conversion does not write come from the source.
  CopyRegionRect(destination, source.activeRect.TopLeft(), source, source.activeRect);
  ConvertRegionInto(globals, destination, CropRegion(rgb, 0));
}

}  // namespace qor
