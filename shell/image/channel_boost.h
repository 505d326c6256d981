#pragma once

#include "shell/image/region.h"

namespace qor {

struct ChannelBoostParams {
  int32_t boostChannel;  // 0 red, 1 green, 2 blue; any other value acts as the nearest of these.
  int32_t boostAmount;   // In percent.
};

// Over the active rectangle of `destination`, brightens each pixel by how far one channel exceeds the mean of green and
// blue. The two regions may be the same.
void BoostChannelExcess(ChannelBoostParams params, const ImageRegion& source, const ImageRegion& destination);

}  // namespace qor
