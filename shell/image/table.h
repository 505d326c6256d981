// A formula of one small number, worked out once per call instead of once per pixel.
//
// Tables are also how a filter survives any int32 in its parameters: the formula runs in 64 bits, and what it stores is
// limited to a size that drives every pixel far out of range already, yet cannot overflow when a few are added.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>

#include "shell/image/rgb.h"

namespace qor {

constexpr int32_t Saturate(int64_t value) {
  constexpr int64_t kLimit = 1 << 28;
  return static_cast<int32_t>(std::clamp(value, -kLimit, kLimit));
}

template <int32_t kFirst, int32_t kLast, class Entry = int32_t>
class Table {
 public:
  template <class Formula>
  constexpr explicit Table(Formula formula) {
    for (int32_t i = kFirst; i <= kLast; ++i) {
      if constexpr (std::is_same_v<Entry, int32_t>) {
        entries_[i - kFirst] = Saturate(formula(i));
      } else {
        entries_[i - kFirst] = formula(i);
      }
    }
  }

  constexpr Entry operator[](int32_t i) const { return entries_[ptrdiff_t{i} - kFirst]; }
  constexpr Rgb operator[](Rgb i) const { return Rgb((*this)[i.r], (*this)[i.g], (*this)[i.b]); }

 private:
  std::array<Entry, kLast - kFirst + 1> entries_;
};

// `formula(i)` for i from `kFirst` to `kLast`. An int64 result is saturated; any other is kept as it is.
template <int32_t kFirst, int32_t kLast, class Formula>
constexpr auto Tabulate(Formula formula) {
  using Result = std::invoke_result_t<Formula, int32_t>;
  return Table<kFirst, kLast, std::conditional_t<std::is_same_v<Result, int64_t>, int32_t, Result>>(formula);
}

// `formula(i)` for i from 0 to `kCount` - 1.
template <int32_t kCount, class Formula>
constexpr auto Tabulate(Formula formula) {
  return Tabulate<0, kCount - 1>(formula);
}

// ((whole - share) * from + share * to) / whole, for pixels within 0..255 whose mix is clamped next.
template <int32_t kWhole>
class Mixer {
 public:
  // Rounding the step down is the same as truncating the sum, unless the sum is negative and about to become 0.
  explicit Mixer(int64_t share)
      : step_([share](int64_t distance) {
          const int64_t moved = share * distance;
          return (moved < 0 ? moved - (kWhole - 1) : moved) / kWhole;
        }) {}

  int32_t operator()(int32_t from, int32_t to) const { return from + step_[to - from]; }
  Rgb operator()(Rgb from, Rgb to) const { return from + step_[to - from]; }

 private:
  Table<-255, 255> step_;
};

}  // namespace qor
