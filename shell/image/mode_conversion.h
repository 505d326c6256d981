// Kernels see RGB only. Greyscale gets there by copying bytes, CMYK through the colour caches, and every other mode
// through the host's colour services, pixel by pixel. When those fail, `HostError` carries the host's result.
#pragma once

#include "shell/records.h"

namespace qor {

// Checks that the image can be filtered and makes the colour caches that its mode needs.
void BeginModeConversion(PluginGlobals& globals);
void EndModeConversion(PluginGlobals& globals);

Color ConvertColor(const PluginGlobals& globals, Color color, ImageMode from, ImageMode to);

// A new region with the rectangles and rate of `source`, and all of its pixels in another mode.
OwnedRegion ConvertRegionToMode(ImageMode mode, PluginGlobals& globals, const ImageRegion& source);

// Converts all of `source` into the same area of `destination`, whose further planes keep their values.
// One of the two is RGB.
void ConvertRegionInto(PluginGlobals& globals, const ImageRegion& destination, const ImageRegion& source);

}  // namespace qor
