// A level that is lowest at a centre and rises outward, the same all along an ellipse.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/geometry.h"

namespace qor {

// All are whole numbers, kept as doubles because the squared distances of a large image do not fit 32 bits.
struct RadialRamp {
  Point center;
  double horizontalWeight;  // Of the squared distance. With 150 for both, the level rises by 294 over `size` pixels.
  double verticalWeight;
  double size;  // At least 1.
  double centerLevel;
};

// From 0 to 255. Where a negative weight outweighs the other, the point counts as far away.
inline int32_t RadialLevelAt(const RadialRamp& ramp, Point at) {
  const double dx = at.x - ramp.center.x;
  const double dy = at.y - ramp.center.y;
  const double squaredDistance = ramp.verticalWeight * (dy * dy) + ramp.horizontalWeight * (dx * dx);
  if (squaredDistance < 0) return 255;
  const double level = std::sqrt(squaredDistance) * 24.0 / ramp.size + ramp.centerLevel;
  return static_cast<int32_t>(std::min(255.0, std::max(0.0, level)));
}

}  // namespace qor
