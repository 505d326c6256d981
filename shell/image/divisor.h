#pragma once

#include <cstdint>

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

}  // namespace qor
