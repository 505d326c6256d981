// A table for each channel, for a formula that treats red, green and blue with constants of their own.
#pragma once

#include <cstdint>

#include "shell/image/rgb.h"
#include "shell/image/table.h"

namespace qor {

template <int32_t kFirst, int32_t kLast>
struct ChannelTables {
  Table<kFirst, kLast> red, green, blue;

  constexpr Rgb operator[](Rgb i) const { return {red[i.r], green[i.g], blue[i.b]}; }
};

// `formula(i, constants...)` for i from `kFirst` to `kLast`, given one channel of each `Rgb` constant at a time.
template <int32_t kFirst, int32_t kLast, class Formula, class... Constants>
constexpr ChannelTables<kFirst, kLast> TabulateChannels(Formula formula, Constants... constants) {
  const auto table = [&](auto... own) { return Table<kFirst, kLast>([&](int32_t i) { return formula(i, own...); }); };
  return {table(constants.r...), table(constants.g...), table(constants.b...)};
}

}  // namespace qor
