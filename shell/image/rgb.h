// The arithmetic that kernels are written in. `/` truncates toward zero; `>>` rounds toward minus infinity.
#pragma once

#include <algorithm>
#include <cstdint>

namespace qor {

// Three channels on their way from one byte to the next, free to leave 0..255. Operators work channel by channel, and a
// plain number stands for the grey of that level.
struct Rgb {
  int32_t r, g, b;

  Rgb() = default;
  constexpr Rgb(int32_t red, int32_t green, int32_t blue) : r(red), g(green), b(blue) {}
  constexpr Rgb(int32_t grey) : Rgb(grey, grey, grey) {}

  bool operator==(const Rgb&) const = default;
  friend constexpr Rgb operator+(Rgb x, Rgb y) { return {x.r + y.r, x.g + y.g, x.b + y.b}; }
  friend constexpr Rgb operator-(Rgb x, Rgb y) { return {x.r - y.r, x.g - y.g, x.b - y.b}; }
  friend constexpr Rgb operator*(Rgb x, Rgb y) { return {x.r * y.r, x.g * y.g, x.b * y.b}; }
  friend constexpr Rgb operator/(Rgb x, int32_t n) { return {x.r / n, x.g / n, x.b / n}; }
  friend constexpr Rgb operator>>(Rgb x, int bits) { return {x.r >> bits, x.g >> bits, x.b >> bits}; }
};

// Applies a formula for one channel to all three: `PerChannel(std::minus{}, a, b)`.
template <class Formula, class... Pixels>
constexpr Rgb PerChannel(Formula formula, Pixels... pixels) {
  return Rgb(formula(pixels.r...), formula(pixels.g...), formula(pixels.b...));
}

constexpr int32_t Clamp(int32_t value) { return std::min(std::max(value, 0), 255); }
constexpr int32_t Clamp(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, 0, 255)); }
constexpr Rgb Clamp(Rgb pixel) { return {Clamp(pixel.r), Clamp(pixel.g), Clamp(pixel.b)}; }

constexpr int32_t Sum(Rgb pixel) { return pixel.r + pixel.g + pixel.b; }

// The plain mean of a pixel without negative channels.
constexpr int32_t Mean(Rgb pixel) { return static_cast<int32_t>(static_cast<uint32_t>(Sum(pixel)) / 3); }

// The grey in which red counts twice.
constexpr int32_t Luminance(Rgb pixel) { return (2 * pixel.r + pixel.g + pixel.b) >> 2; }

}  // namespace qor
