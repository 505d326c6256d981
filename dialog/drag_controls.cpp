/*
 * Turns mouse moves into drags, reported as offsets by one control and applied to the whole window
 * by the other.
 */
#include "dialog/drag_controls.h"

namespace qor {

void DragTracker::OnButtonDown(Point at, MouseButton button) {
  if (dragging_) return;
  dragging_ = button;
  grip_ = {at.x - Bounds().left, at.y - Bounds().top};
}

void DragTracker::OnMouseMove(Point at) {
  const Point held = At(grip_.x, grip_.y);
  if (dragging_) callback_({at.x - held.x, at.y - held.y}, *dragging_);
}

void DragTracker::OnButtonUp(Point /*at*/, MouseButton button) {
  if (dragging_ == button) dragging_.reset();
}

void InvisibleWindowDragArea::OnButtonDown(Point at, MouseButton /*button*/) {
  if (!grip_) grip_ = at;
}

void InvisibleWindowDragArea::OnMouseMove(Point at) {
  if (!grip_) return;
  // The grip stays as it is: once the window has followed, the pointer is back over that same
  // window point.
  windowOnScreen_ = ShiftRect(windowOnScreen_, at.x - grip_->x, at.y - grip_->y);
  PlaceWindow(WindowHandle(), windowOnScreen_);
}

}  // namespace qor
