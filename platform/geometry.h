// Points and rectangles in 32 bits, so that nothing wraps at the edge of the host's 16-bit coordinates.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/host_interface.h"

namespace qor {

struct Point {
  int32_t x = 0;
  int32_t y = 0;

  bool operator==(const Point&) const = default;
};

// Half-open: `bottom` and `right` lie just outside.
struct Rect {
  int32_t top = 0;
  int32_t left = 0;
  int32_t bottom = 0;
  int32_t right = 0;

  constexpr int32_t Width() const { return right - left; }
  constexpr int32_t Height() const { return bottom - top; }
  constexpr bool Empty() const { return Width() <= 0 || Height() <= 0; }
  constexpr Point TopLeft() const { return {left, top}; }
  constexpr Point Center() const { return {(left + right) / 2, (top + bottom) / 2}; }

  bool operator==(const Rect&) const = default;
};

constexpr Rect ToRect(Rect16 r) { return {r.top, r.left, r.bottom, r.right}; }

constexpr Rect16 ToRect16(const Rect& r) {
  return {static_cast<int16_t>(r.top), static_cast<int16_t>(r.left), static_cast<int16_t>(r.bottom),
          static_cast<int16_t>(r.right)};
}

constexpr Rect ShiftRect(const Rect& r, int32_t dx, int32_t dy) {
  return {r.top + dy, r.left + dx, r.bottom + dy, r.right + dx};
}

constexpr Rect GrowRect(const Rect& r, int32_t dx, int32_t dy) {
  return {r.top - dy, r.left - dx, r.bottom + dy, r.right + dx};
}

constexpr Rect MultiplyRect(const Rect& r, int32_t factor) {
  return {r.top * factor, r.left * factor, r.bottom * factor, r.right * factor};
}

constexpr Rect DivideRect(const Rect& r, int32_t divisor) {
  return {r.top / divisor, r.left / divisor, r.bottom / divisor, r.right / divisor};
}

// All zero when the two do not meet.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
  const Rect both{std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
                  std::min(a.right, b.right)};
  return both.Empty() ? Rect{} : both;
}

constexpr bool RectContains(const Rect& r, Point p) {
  return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom;
}

// Counts the right and bottom edges as inside.
constexpr bool RectContainsClosed(const Rect& r, Point p) {
  return r.left <= p.x && p.x <= r.right && r.top <= p.y && p.y <= r.bottom;
}

// The nearest pixel of a rectangle that is not empty.
constexpr Point ClampToRect(const Rect& r, Point p) {
  return {std::clamp(p.x, r.left, r.right - 1), std::clamp(p.y, r.top, r.bottom - 1)};
}

}  // namespace qor
