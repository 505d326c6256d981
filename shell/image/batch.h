// The arithmetic of rgb.h for several pixels at once, for kernels whose steps depend on too much to be tabulated.
#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <cstdint>

#include "shell/image/rgb.h"

namespace qor {

// One whole number for each pixel of a batch. A plain number stands for the same in all of them.
//
// They are held as floats, the only numbers that SSE2 can multiply and divide four at a time. Every result is exact,
// truncated quotients included, while the operands stay below 2^22. Beyond that the last digits blur, and a whole
// number beyond int32 stops at its end. That shows in a pixel only where parameters of millions cancel each other out.
// No parameter can make anything undefined.
class Batch {
 public:
  // A kernel is one long chain of dependent steps. With several vectors under way, the processor need not wait for it.
  static constexpr int kVectors = 4;
  static constexpr int kSize = 4 * kVectors;

  // A parameter too large for exact results still drives pixels the right way: times a channel, it must fit int32.
  Batch(int32_t value) {
    constexpr int32_t kLimit = 1 << 23;
    for (__m128& vector : vectors_) vector = _mm_set1_ps(static_cast<float>(std::clamp(value, -kLimit, kLimit)));
  }

  // From `integers(i)`, the four numbers of vector i.
  template <class Integers>
  static Batch FromIntegers(Integers integers) {
    return Make([&](int i) { return _mm_cvtepi32_ps(integers(i)); });
  }

  __m128i Integers(int i) const { return Truncated(vectors_[i]); }

  friend Batch operator+(const Batch& x, const Batch& y) {
    return Make([&](int i) { return x[i] + y[i]; });
  }
  friend Batch operator-(const Batch& x, const Batch& y) {
    return Make([&](int i) { return x[i] - y[i]; });
  }
  friend Batch operator*(const Batch& x, const Batch& y) {
    return Make([&](int i) { return x[i] * y[i]; });
  }
  friend Batch operator/(const Batch& x, const Batch& y) {
    return FromIntegers([&](int i) { return Truncated(x[i] / y[i]); });
  }
  friend Batch operator/(const Batch& x, int32_t n) {
    const auto reciprocal = static_cast<float>((1 + 0x1p-23) / n);  // Never too small, or 3 / 3 might truncate to 0.
    return FromIntegers([&](int i) { return Truncated(x[i] * reciprocal); });
  }
  friend Batch operator>>(const Batch& x, int bits) {
    return FromIntegers([&](int i) { return _mm_srai_epi32(x.Integers(i), bits); });
  }

  friend Batch Min(const Batch& x, const Batch& y) {
    return Make([&](int i) { return _mm_min_ps(x[i], y[i]); });
  }
  friend Batch Max(const Batch& x, const Batch& y) {
    return Make([&](int i) { return _mm_max_ps(x[i], y[i]); });
  }
  friend Batch Abs(const Batch& x) {
    return Make([&](int i) { return _mm_andnot_ps(_mm_set1_ps(-0.0F), x[i]); });
  }

  // `value` where `x` is less than `y`, otherwise 0.
  friend Batch WhereLess(const Batch& x, const Batch& y, const Batch& value) {
    return Make([&](int i) { return _mm_and_ps(_mm_cmplt_ps(x[i], y[i]), value[i]); });
  }

 private:
  Batch() = default;

  template <class Formula>
  static Batch Make(Formula formula) {
    Batch result;
    for (int i = 0; i < kVectors; ++i) result.vectors_[i] = formula(i);
    return result;
  }

  __m128 operator[](int i) const { return vectors_[i]; }

  // Toward zero. The processor turns anything beyond int32 into INT32_MIN, which is the wrong end above it.
  static __m128i Truncated(__m128 x) {
    const __m128 highest = _mm_set1_ps(0x1.fffffeP30F);  // The largest float below 2^31.
    return _mm_cvttps_epi32(_mm_min_ps(x, highest));
  }

  __m128 vectors_[kVectors];
};

// As with `Rgb`, a single channel stands for grey.
struct RgbBatch {
  Batch r, g, b;

  RgbBatch(const Batch& red, const Batch& green, const Batch& blue) : r(red), g(green), b(blue) {}
  RgbBatch(const Batch& grey) : RgbBatch(grey, grey, grey) {}
  RgbBatch(int32_t grey) : RgbBatch(Batch(grey)) {}
  RgbBatch(Rgb pixel) : RgbBatch(pixel.r, pixel.g, pixel.b) {}

  friend RgbBatch operator+(const RgbBatch& x, const RgbBatch& y) { return {x.r + y.r, x.g + y.g, x.b + y.b}; }
  friend RgbBatch operator-(const RgbBatch& x, const RgbBatch& y) { return {x.r - y.r, x.g - y.g, x.b - y.b}; }
  friend RgbBatch operator*(const RgbBatch& x, const RgbBatch& y) { return {x.r * y.r, x.g * y.g, x.b * y.b}; }
  friend RgbBatch operator/(const RgbBatch& x, const Batch& n) { return {x.r / n, x.g / n, x.b / n}; }
  friend RgbBatch operator/(const RgbBatch& x, int32_t n) { return {x.r / n, x.g / n, x.b / n}; }
  friend RgbBatch Abs(const RgbBatch& x) { return {Abs(x.r), Abs(x.g), Abs(x.b)}; }
};

// Where the pixels of a batch lie in the image.
struct PointBatch {
  Batch x;
  int32_t y;
};

inline Batch Clamp(const Batch& value) { return Min(Max(value, 0), 255); }
inline RgbBatch Clamp(const RgbBatch& pixels) { return {Clamp(pixels.r), Clamp(pixels.g), Clamp(pixels.b)}; }

inline Batch Sum(const RgbBatch& pixels) { return pixels.r + pixels.g + pixels.b; }
inline Batch Mean(const RgbBatch& pixels) { return Sum(pixels) / 3; }
inline Batch Luminance(const RgbBatch& pixels) { return (Sum(pixels) + pixels.r) >> 2; }

// ((whole - share) * from + share * to) / whole, arranged so that a huge share cannot blur a mix of equals.
template <class Batches>
Batches Mix(const Batches& from, const Batches& to, const Batch& share, int32_t whole) {
  return (from * whole + (to - from) * share) / whole;
}

}  // namespace qor
