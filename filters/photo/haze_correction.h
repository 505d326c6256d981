// The colours behind an ultraviolet filter, shared by Hazeguard Filter and the prefilters of Warm Glow.
#pragma once

#include "shell/image/batch.h"

namespace qor {

// Widens the deviation from the mean, most of all in blue, and leans toward red.
inline RgbBatch HazeBalance(const RgbBatch& in, const Batch& mean) {
  const RgbBatch widened = mean + (in - mean) * Rgb(125, 120, 150) / 100;
  return {(widened.r + 10) * 103 / 100, (widened.g - 1) * 101 / 100, widened.b - 4};
}

// 108 % contrast about the middle grey.
inline RgbBatch HazeContrast(const RgbBatch& in) { return (in - 128) * 108 / 100 + 128; }

}  // namespace qor
