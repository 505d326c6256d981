#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qor {

// Toward zero, for any value: what is too large saturates, and what is not finite becomes 0.
inline int32_t Truncate(double value) {
  return std::isfinite(value) ? static_cast<int32_t>(std::clamp<double>(value, INT32_MIN, INT32_MAX)) : 0;
}

}  // namespace qor
