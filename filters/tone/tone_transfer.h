// Brings pixels from one luminance to another.
#pragma once

#include <cstdint>

#include "shell/image/batch.h"

namespace qor {

// A blend of two moves. One part is multiplicative: it brightens by stretching the channels' distance from black, and
// darkens by stretching their distance from white. The other `divisor` - 1 parts simply shift all three.
//
// The luminance lies in 0..256 and the target in 0..255. The result is not clamped.
inline RgbBatch ToneTransfer(const RgbBatch& in, const Batch& luminance, const Batch& target, int32_t divisor) {
  const Batch anchor = WhereLess(target, luminance, 255);
  const RgbBatch stretched = anchor + (in - anchor) * (Max(luminance, target) + 1) / (Min(luminance, target) + 1);
  const RgbBatch shifted = in + (target - luminance);
  return (stretched + shifted * (divisor - 1)) / divisor;
}

}  // namespace qor
