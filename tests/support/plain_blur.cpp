/*
 * Blurs a rectangle by passing over it along the rows first and then down the columns; Axis lets
 * the same pass code serve both directions. A small radius takes one weighted pass each way, a
 * larger one several running box averages. The row passes also cover rows above and below the
 * rectangle, because the column passes read them, but nothing outside the rectangle is copied into
 * the result.
 */
#include "tests/support/plain_blur.h"

#include <cmath>

#include "shell/image/cursor.h"

namespace qor {
namespace {

// A direction to blur in: positions run along it, lines lie across it.
struct Axis {
  bool vertical;

  PixelCursor At(Image& image, int position, int line) const {
    return vertical ? CursorAt(line, position, RegionOver(image)) : CursorAt(position, line, RegionOver(image));
  }
  void Step(PixelCursor& cursor) const { vertical ? StepDown(cursor) : StepRight(cursor); }
  // Rect lists top, left, bottom, right, so this order swaps the axes: lines then run over columns
  // and positions over rows.
  Rect Along(const Rect& r) const { return vertical ? Rect{r.left, r.top, r.right, r.bottom} : r; }
};

Rgb Read(const PixelCursor& cursor) { return {cursor.pixel[0], cursor.pixel[1], cursor.pixel[2]}; }

void Write(const PixelCursor& cursor, Rgb value) {
  cursor.pixel[0] = value.r;
  cursor.pixel[1] = value.g;
  cursor.pixel[2] = value.b;
}

Image KernelPass(Image in, Axis axis, const Rect& area, const std::vector<int>& weights) {
  Image out = in;
  const int reach = std::ssize(weights) - 1;
  const Rect span = axis.Along(area);
  for (int line = span.top; line < span.bottom; ++line) {
    for (int position = span.left; position < span.right; ++position) {
      PixelCursor tap = axis.At(in, position - reach, line);
      Rgb sum = 0;
      int total = 0;
      for (int j = -reach; j <= reach; ++j, axis.Step(tap)) {
        sum = sum + Read(tap) * weights[std::abs(j)];
        total += weights[std::abs(j)];
      }
      // Dividing by the sum of the truncated weights keeps a flat area flat.
      Write(axis.At(out, position, line), sum / total);
    }
  }
  return out;
}

Image BoxPass(Image in, Axis axis, const Rect& area, int radius, int margin) {
  Image out = in;
  const double weight = static_cast<float>(1.0 / (2 * radius + 1));
  const Rect span = axis.Along(area);
  for (int line = span.top; line < span.bottom; ++line) {
    const int first = span.left - margin;
    PixelCursor trailing = axis.At(in, first - radius, line);
    PixelCursor leading = trailing;
    PixelCursor target = axis.At(out, first, line);
    Rgb sum = 0;
    for (int i = 0; i <= 2 * radius; ++i, axis.Step(leading)) sum = sum + Read(leading);
    for (int position = first; position < span.right + margin; ++position) {
      Write(target, PerChannel([&](int channel) { return static_cast<int>(channel * weight); }, sum));
      // The window holds 2 * radius + 1 pixels. The trailing one leaves it after the target is
      // written, and the leading one, just past the window, enters.
      sum = sum - Read(trailing) + Read(leading);
      for (PixelCursor* cursor : {&trailing, &leading, &target}) axis.Step(*cursor);
    }
  }
  return out;
}

}  // namespace

Image PlainBlur(Image image, const Rect& area, double radius, int32_t rate) {
  radius = std::clamp(radius, 0.2, 256.0);
  const auto taller = [&](int rows) { return Intersection(GrowRect(area, 0, rows), image.Bounds()); };
  Image work = image;

  if (radius < 2.5) {
    const double e = 1.6 * radius;
    const double variance = e - 0.1 + 0.1 * (e > 1.5) + 0.1 * (e > 1.8) + 0.1 * (e > 2.1);
    std::vector<int> weights;
    // Ends at the first weight that truncates to 0. Radius 1 at rate 1 has a variance of 1.6 and
    // the weights 255, 186, 73, 15 and 1.
    for (int g = 0; const int weight = static_cast<int>(255 * std::exp(-g * g / (2 * variance))); g += rate) {
      weights.push_back(weight);
    }
    work = KernelPass(KernelPass(work, {false}, taller(std::ssize(weights)), weights), {true}, area, weights);
  } else {
    const int d = static_cast<int>(radius) / rate;
    const int passes = static_cast<float>(radius) - std::trunc(radius) < 0.5 ? 2 : 3;
    for (int p = 0; p < passes; ++p) work = BoxPass(work, {false}, taller(3 * d), d, (passes - 1 - p) * d);
    // Each pass also writes the margin that the next one reads. With d = 4 the margins are 8, 4
    // and 0, and the first pass reads 12 rows beyond the area, hence the 3 * d above.
    for (int p = 0; p < 3; ++p) work = BoxPass(work, {true}, area, d, (2 - p) * d);
  }

  for (int y = area.top; y < area.bottom; ++y) {
    std::copy_n(work.At(area.left, y), area.Width() * image.planes, image.At(area.left, y));
  }
  return image;
}

}  // namespace qor
