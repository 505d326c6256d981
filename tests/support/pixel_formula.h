// Holds a filter that looks at one pixel at a time against its formula, written plainly and in 64 bits.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>

#include "tests/support/modules.h"

namespace qor {

// One channel of one pixel, with all that it may depend on.
struct Sample {
  int64_t value;
  size_t channel;  // 0 is red.
  int64_t r, g, b;
  Point at;
  Rect area;  // The filter rectangle.
  std::array<int64_t, 10> parameters;
};

using PixelFormula = std::function<int64_t(const Sample&)>;

// For each set of parameters, given in full: the final pass over a selection of four tiles, and a zoomed preview of it.
void CheckPixelFormula(std::string_view name, const PixelFormula& formula, std::initializer_list<Values> settings);

}  // namespace qor
