#include "shell/image/renderer.h"

#include "shell/image/mode_conversion.h"

namespace qor {
namespace {

// The colour cache takes a CMYK colour for a near one that it has met before, so what the kernel sees depends on which
// pixels were converted before, and in what order: all of the source, then all of the destination, then all of the
// result on its way back.
void RenderThroughCaches(PluginGlobals& globals, const ImageRegion& source, const ImageRegion& destination,
                         const RegionKernel& kernel) {
  const OwnedRegion rgbSource = ConvertRegionToMode(ImageMode::Rgb, globals, source);
  const OwnedRegion rgbDestination = ConvertRegionToMode(ImageMode::Rgb, globals, destination);
  kernel(rgbSource, rgbDestination);

  // Planes that the conversion does not write come from the source.
  OwnedRegion back = CreateRegion(globals, source.rect, source.rate, source.mode, source.colBytes);
  back.activeRect = source.activeRect;
  CopyRegionRect(back, source.rect.TopLeft(), source, source.rect);
  ConvertRegionInto(globals, back, rgbDestination);
  CopyRegionRect(destination, back.activeRect.TopLeft(), back, back.activeRect);
}

}  // namespace

void RenderRegions(PluginGlobals& globals, ParameterBlock& block, int32_t reach, const RegionKernel& kernel) {
  const ImageRegion& source = block.source;
  const ImageRegion& destination = block.destination;
  if (source.mode == ImageMode::Rgb) return kernel(source, destination);
  if (source.mode == ImageMode::Cmyk) return RenderThroughCaches(globals, source, destination, kernel);

  // Elsewhere a colour converts the same wherever it is, and only what the kernel reads and writes is converted.
  const OwnedRegion rgb = ConvertRegionToMode(ImageMode::Rgb, globals, CropRegion(source, reach));
  kernel(rgb, rgb);

  // The planes that the conversion does not write come from the source.
  CopyRegionRect(destination, source.activeRect.TopLeft(), source, source.activeRect);
  ConvertRegionInto(globals, destination, CropRegion(rgb, 0));
}

}  // namespace qor
