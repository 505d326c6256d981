// Exact arithmetic for the steps of a kernel whose operands range too widely for a table.
#pragma once

#include <cstdint>

#include "shell/image/rgb.h"

namespace qor {

// Truncating division by a number that is not zero, at the price of a multiplication.
class Divisor {
 public:
  // The excess lifts whole quotients over the rounding error, and is too small to carry any other to the next integer.
  constexpr explicit Divisor(int64_t divisor = 1) : reciprocal_((1 + 0x1p-40) / static_cast<double>(divisor)) {}

  friend constexpr int32_t operator/(int32_t dividend, Divisor divisor) {
    return static_cast<int32_t>(dividend * divisor.reciprocal_);
  }

 private:
  double reciprocal_;
};

// The next two wrap around instead of overflowing, which takes a percentage hundreds of times beyond any slider.

constexpr Rgb Scale(Rgb pixel, uint32_t percent) {
  return PerChannel([=](int32_t channel) { return static_cast<int32_t>(channel * percent) / 100; }, pixel);
}

// Unlike a `Mixer`, exact for negative results too.
constexpr int32_t Blend(int32_t from, int32_t to, uint32_t percent) {
  return static_cast<int32_t>(percent * to + (100 - percent) * from) / 100;
}

}  // namespace qor
