// Brings a pixel from one luminance to another.
#pragma once

#include <algorithm>
#include <cstdint>

#include "shell/image/divisor.h"
#include "shell/image/rgb.h"
#include "shell/image/table.h"

namespace qor {

// A blend of two moves. One part is multiplicative: it brightens by scaling the channels' distance from black, and
// darkens by scaling their distance from white. The other `kDivisor` - 1 parts simply shift all three.
//
// The luminance lies in 0..256 and the target in 0..255. The result is not clamped.
template <int32_t kDivisor>
Rgb ToneTransfer(Rgb in, int32_t luminance, int32_t target) {
  static constexpr auto kDivisors = Tabulate<1, 256>([](int32_t level) { return Divisor(level); });
  const auto [darker, lighter] = std::minmax({luminance + 1, target + 1});

  // Rounded up to 16 binary places, the ratio gives the exact quotient for every distance up to 255.
  const uint32_t ratio = (lighter << 16) / kDivisors[darker] + 1;
  const auto stretch = [=](int32_t distance) { return static_cast<int32_t>(distance * ratio >> 16); };

  const Rgb scaled = target > luminance ? PerChannel(stretch, in) : 255 - PerChannel(stretch, 255 - in);
  const Rgb shifted = in + (target - luminance);
  return (scaled + shifted * (kDivisor - 1)) / kDivisor;
}

}  // namespace qor
