// The colour balance of an ultraviolet filter, shared by Hazeguard Filter and the prefilters of Warm Glow.
#pragma once

#include "shell/image/channel_tables.h"

namespace qor {

// The first step widens a pixel's deviation from its mean, most of all in blue.
inline Rgb HazeWidened(Rgb pixel, int32_t mean) {
  // Warm Glow's deviations reach 340, twice as far as a plain pixel's.
  static constexpr auto kWidened = TabulateChannels<-384, 384>(
      [](int32_t deviation, int32_t percent) { return deviation * percent / 100; }, Rgb{125, 120, 150});
  return mean + kWidened[pixel - mean];
}

// The second leans toward red. These are its tables, with `then` applied to every entry.
template <class Then>
constexpr auto TabulateHazeLean(Then then) {
  return TabulateChannels<-512, 767>(
      [=](int32_t level, int32_t lift, int32_t percent) { return then((level + lift) * percent / 100); },
      Rgb{10, -1, -4}, Rgb{103, 101, 100});
}

// The last is 108 % contrast about the middle grey.
constexpr int32_t HazeContrast(int32_t level) { return (level - 128) * 108 / 100 + 128; }

}  // namespace qor
