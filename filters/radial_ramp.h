// A level that is lowest at a centre and rises outward, the same all along an ellipse.
#pragma once

#include <emmintrin.h>

#include <cstdint>

#include "platform/geometry.h"
#include "shell/image/batch.h"

namespace qor {

// All are whole numbers, kept as doubles because the squared distances of a large image do not fit 32 bits.
struct RadialRamp {
  Point center;
  double horizontalWeight;  // Of the squared distance. With 150 for both, the level rises by 294 over `size` pixels.
  double verticalWeight;
  double size;  // At least 1.
  double centerLevel;
};

// The levels, from 0 to 255, of two pixels in a row. Roots and divisions are slow, and two cost no more than one.
inline __m128i RadialLevelPair(const RadialRamp& ramp, __m128i columns, int32_t row) {
  const __m128d dx = _mm_cvtepi32_pd(columns) - ramp.center.x;
  const double dy = row - ramp.center.y;
  const __m128d squaredDistance = ramp.verticalWeight * (dy * dy) + ramp.horizontalWeight * (dx * dx);
  const __m128d level = _mm_sqrt_pd(squaredDistance) * 24.0 / ramp.size + ramp.centerLevel;
  // Where a negative weight outweighs the other, there is no root, and the minimum is its second operand: far away.
  return _mm_cvttpd_epi32(_mm_max_pd(_mm_min_pd(level, _mm_set1_pd(255)), _mm_setzero_pd()));
}

inline int32_t RadialLevelAt(const RadialRamp& ramp, Point at) {
  return _mm_cvtsi128_si32(RadialLevelPair(ramp, _mm_set1_epi32(at.x), at.y));
}

inline Batch RadialLevelAt(const RadialRamp& ramp, const PointBatch& at) {
  return Batch::FromIntegers([&](int i) {
    const __m128i columns = at.x.Integers(i);
    return _mm_unpacklo_epi64(RadialLevelPair(ramp, columns, at.y),
                              RadialLevelPair(ramp, _mm_srli_si128(columns, 8), at.y));
  });
}

}  // namespace qor
