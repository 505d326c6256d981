// The colour balance of an ultraviolet filter, shared by Hazeguard Filter and the prefilters of Warm Glow.
#pragma once

#include "shell/image/rgb.h"
#include "shell/image/table.h"

namespace qor {

// Widens a pixel's `deviation` from its `mean`, most of all in blue, and leans toward red.
inline Rgb HazeBalance(int32_t mean, Rgb deviation) {
  // Warm Glow's deviations reach twice as far as a plain pixel's.
  static constexpr auto kWidened = Tabulate<-512, 512>([](int32_t d) { return Rgb{125, 120, 150} * d / 100; });
  static constexpr auto kRed = Tabulate<-640, 895>([](int32_t r) { return (r + 10) * 103 / 100; });
  static constexpr auto kGreen = Tabulate<-640, 895>([](int32_t g) { return (g - 1) * 101 / 100; });
  return {
      kRed[mean + kWidened[deviation.r].r],
      kGreen[mean + kWidened[deviation.g].g],
      mean + kWidened[deviation.b].b - 4,
  };
}

// 108 % contrast about the middle grey.
constexpr int32_t HazeContrast(int32_t level) { return (level - 128) * 108 / 100 + 128; }

}  // namespace qor
