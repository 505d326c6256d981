// The eight ways in which Warm Glow recolours an image before it lets it glow.
#pragma once

#include <string_view>

#include "shell/image/region.h"

namespace qor {

enum class Prefilter : int32_t {
  BrightnessRamp,
  DeepenSky,
  RedFilter,
  Nature,
  Landscape,
  Hazeguard,
  SpecialContrast,
  Combination,
};

inline constexpr std::string_view kPrefilterNames[] = {
    "Helligkeitsverlauf", "Himmel nachtönen", "Einfacher Rotfilter", "Natur",
    "Landschaft",         "Hazeguard-Filter", "Spezial-Kontrast",    "Kombination",
};

struct PrefilterParams {
  Prefilter prefilter;  // An unknown one changes nothing.
  int32_t strength;     // In 80ths.
  int32_t imageHeight;  // Some prefilters are graduated from the top of the image to its bottom.
};

// Fills the active rectangle of `destination`.
void ApplyPrefilter(const PrefilterParams& params, const ImageRegion& source, const ImageRegion& destination);

}  // namespace qor
