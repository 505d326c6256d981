#include "dialog/control.h"

namespace qor {
namespace {

int CornersInside(const Rect& rect, const Rect& other) {
  return RectContainsClosed(other, rect.TopLeft()) + RectContainsClosed(other, {rect.right, rect.bottom});
}

}  // namespace

// The corner rule: two rectangles meet when the top left or bottom right corner of one lies in the other.
bool Control::OnUpdateRegion(const Rect& update) {
  const int corners = CornersInside(update, bounds_);
  dirty_ = corners > 0 || CornersInside(bounds_, update) > 0;
  return corners == 2;
}

}  // namespace qor
