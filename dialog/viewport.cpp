/*
 * Tracks a window of the zoomed image and a view inside it, separately for each axis. `Viewport`
 * divides the filter rectangle by the zoom and joins the results of its two `Axis` members into
 * rectangles. Dragging shifts only the view; `CommitScroll` then moves the window and clears the
 * drag.
 */
#include "dialog/viewport.h"

#include "dialog/control.h"

namespace qor {

int32_t FitZoom(const Rect& filterRect, const Rect& pane) {
  // Rounds to the nearest whole number: 1000 pixels in a pane of 300 give 2300 / 600 = 3.
  const auto rounded = [](int32_t length, int32_t room) { return (2 * length + room) / (2 * room); };
  return std::max({rounded(filterRect.Width(), pane.Width()), rounded(filterRect.Height(), pane.Height()), 1});
}

Viewport::Axis::Axis(int32_t start, int32_t end, int32_t pane)
    : imageStart(start),
      image(std::max(end - start, 0)),
      window(std::min(image, 3 * pane)),
      visible(std::min(image, pane)),
      windowStart(start + (image - window) / 2),
      scroll((window - visible) / 2) {}

void Viewport::Axis::CenterOn(int32_t center) { Place(center - window / 2, center - visible / 2); }

// Stores the clamped pull: with `scroll` at 100, an offset of 150 gives a drag of 100.
void Viewport::Axis::Drag(int32_t offset) { drag = scroll - std::clamp(scroll - offset, 0, window - visible); }

// The view keeps its place in the image while the window moves under it, as far as the image's
// edges allow.
void Viewport::Axis::CommitScroll() { Place(windowStart - drag, windowStart + ViewStart()); }

// The window stays within the image and the view within the window. Both are given in the image.
void Viewport::Axis::Place(int32_t wantedWindowStart, int32_t wantedViewStart) {
  // Set first, because `scroll` is measured from it.
  windowStart = std::clamp(wantedWindowStart, imageStart, imageStart + image - window);
  scroll = std::clamp(wantedViewStart - windowStart, 0, window - visible);
  drag = 0;
}

Viewport::Viewport(const Rect& filterRect, const Rect& pane, int32_t zoom)
    : filterRect_(filterRect),
      pane_(pane),
      zoom_(zoom),
      x_(filterRect.left / zoom, filterRect.right / zoom, pane.Width()),
      y_(filterRect.top / zoom, filterRect.bottom / zoom, pane.Height()) {}

Rect Viewport::FetchRect() const { return RectAt(x_.windowStart, y_.windowStart, x_.window, y_.window); }

Rect Viewport::ViewRect() const { return RectAt(x_.ViewStart(), y_.ViewStart(), x_.visible, y_.visible); }

Rect Viewport::PaintRect() const {
  return RectAt(pane_.left + (pane_.Width() - x_.visible) / 2, pane_.top + (pane_.Height() - y_.visible) / 2,
                x_.visible, y_.visible);
}

void Viewport::Rezoom(int32_t zoom) {
  // Taken before the assignment below overwrites the old zoom and axes.
  const Point center{x_.Center() * zoom_ / zoom, y_.Center() * zoom_ / zoom};
  *this = Viewport(filterRect_, pane_, zoom);
  x_.CenterOn(center.x);
  y_.CenterOn(center.y);
}

void Viewport::Drag(Point offset) {
  x_.Drag(offset.x);
  y_.Drag(offset.y);
}

void Viewport::CommitScroll() {
  x_.CommitScroll();
  y_.CommitScroll();
}

}  // namespace qor
