// Holds a filter against its formula, written plainly and in 64 bits.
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
  std::array<int64_t, 3> blurred;  // The same place in the filter's blurred copy, if it has one.
  Point at;
  Rect area;  // The filter rectangle.
  int64_t imageHeight;
  std::array<int64_t, 10> parameters;
};

using PixelFormula = std::function<int64_t(const Sample&)>;

// What one call of a renderer sees: a tile with its margin, or the preview.
struct View {
  Image pixels;
  Rect core;  // Counted in `pixels`.
  Point origin;
  int32_t rate;
  Sample shared;  // What is the same for all its samples.

  Sample SampleAt(Point p) const;
  Image Blurred(double radius) const;
};

// `formula` for each channel, clamped.
Rgb Evaluate(const PixelFormula& formula, Sample sample);
Rgb Evaluate(const PixelFormula& formula, const Values& values, Rgb in, Rgb blurred);

// Makes a filter's blurred copy, of the size of the view.
using BlurStep = std::function<Image(const View&)>;

// For each set of parameters, given in full: the final pass over a selection of four tiles, which must give what the
// formula gives for the selection as one piece, and a zoomed preview of it.
void CheckPixelFormula(std::string_view name, const PixelFormula& formula, std::initializer_list<Values> settings,
                       const BlurStep& blur = {});

}  // namespace qor
