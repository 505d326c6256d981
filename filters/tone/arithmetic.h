// Exact arithmetic for the steps of a kernel whose operands range too widely for a table.
#pragma once

#include <cstdint>

#include "shell/image/rgb.h"

namespace qor {

// Both wrap around instead of overflowing, which takes a percentage hundreds of times beyond any slider.

constexpr Rgb Scale(Rgb pixel, uint32_t percent) {
  return PerChannel([=](int32_t channel) { return static_cast<int32_t>(channel * percent) / 100; }, pixel);
}

// Unlike a `Mixer`, exact for negative results too.
constexpr int32_t Blend(int32_t from, int32_t to, uint32_t percent) {
  return static_cast<int32_t>(percent * to + (100 - percent) * from) / 100;
}

}  // namespace qor
