#pragma once

#include "shell/image/region.h"

namespace qor {

struct GrainParams {
  int32_t grainAmount;
};

// Monochrome film grain over the active rectangle: each pixel moves by a bell-shaped offset of up to three times the
// amount. The grain is seeded with the clock's second at every call. The two regions may be the same.
void AddGrain(GrainParams params, const ImageRegion& source, const ImageRegion& destination);

}  // namespace qor
