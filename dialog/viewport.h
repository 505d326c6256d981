// Which part of the image the preview holds, which part of that it shows, and where.
#pragma once

#include "platform/geometry.h"

namespace qor {

// The zoom at which the filter rectangle comes nearest to fitting the pane.
int32_t FitZoom(const Rect& filterRect, const Rect& pane);

// Everything is in zoomed pixels: the image's coordinates divided by the zoom. Of an image larger than three panes
// only a window of that size is fetched. The view is dragged within the window, and the window then follows.
class Viewport {
 public:
  // Looks at the middle of the filter rectangle.
  Viewport(const Rect& filterRect, const Rect& pane, int32_t zoom);

  int32_t Zoom() const { return zoom_; }
  bool Scrollable() const { return x_.image > x_.visible || y_.image > y_.visible; }
  bool Windowed() const { return x_.image > x_.window || y_.image > y_.window; }

  Rect FetchRect() const;  // In the image.
  Rect ViewRect() const;   // In the fetched window.
  Rect PaintRect() const;  // In the dialog.

  // Keeps the middle of the view, as far as the image's edges allow.
  void Rezoom(int32_t zoom);

  // Pulls the picture by `offset` from where the last `CommitScroll` left it.
  void Drag(Point offset);
  void CommitScroll();

 private:
  struct Axis {
    Axis(int32_t start, int32_t end, int32_t pane);

    int32_t ViewStart() const { return scroll - drag; }
    int32_t Center() const { return windowStart + scroll + visible / 2; }
    void CenterOn(int32_t center);
    void Drag(int32_t offset);
    void CommitScroll();
    void Place(int32_t wantedWindowStart, int32_t wantedViewStart);

    int32_t imageStart;
    int32_t image, window, visible;  // Lengths.
    int32_t windowStart;
    int32_t scroll;  // Of the view, from the window's start.
    int32_t drag = 0;
  };

  Rect filterRect_;
  Rect pane_;
  int32_t zoom_;
  Axis x_, y_;
};

}  // namespace qor
