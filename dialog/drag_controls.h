#pragma once

#include <functional>
#include <optional>

#include "dialog/control.h"

namespace qor {

// `offset` is how far the tracker would have to move to have the pointer where it was taken hold of.
using DragCallback = std::function<void(Point offset, MouseButton button)>;

// Reports every move from a press until that button's release. It draws nothing of its own.
class DragTracker : public Control {
 public:
  DragTracker(const Control& parent, const Rect& place, DragCallback callback)
      : Control(parent, place), callback_(std::move(callback)) {}

  void OnButtonDown(Point at, MouseButton button) override;
  void OnMouseMove(Point at) override;
  void OnButtonUp(Point at, MouseButton button) override;

 private:
  DragCallback callback_;
  std::optional<MouseButton> dragging_;
  Point grip_;  // From the top left.
};

// Covers its parent and drags the window, which has no title bar. As the last child it gets what no other wants.
class InvisibleWindowDragArea : public Control {
 public:
  InvisibleWindowDragArea(const Control& parent, const Rect& windowOnScreen)
      : Control(parent, parent.Bounds()), windowOnScreen_(windowOnScreen) {}

  bool OnUpdateRegion(const Rect& /*update*/) override { return false; }
  void OnButtonDown(Point at, MouseButton button) override;
  void OnMouseMove(Point at) override;
  void OnButtonUp(Point /*at*/, MouseButton /*button*/) override { grip_.reset(); }

 private:
  Rect windowOnScreen_;
  std::optional<Point> grip_;
};

}  // namespace qor
