// The dialogs have no child windows. Their controls are plain objects that draw themselves and are told of the input.
#pragma once

#include <utility>

#include "platform/drawing.h"
#include "platform/window.h"

namespace qor {

constexpr Rect RectAt(int32_t x, int32_t y, int32_t width, int32_t height) { return {y, x, y + height, x + width}; }

inline Rect CenteredOnScreen(const Rect& bounds) {
  const Point screen = ScreenRect().Center();
  return ShiftRect(bounds, screen.x - bounds.Center().x, screen.y - bounds.Center().y);
}

// A control is placed relative to its parent. From then on every point and rectangle is in window coordinates.
// One whose look changes repaints itself at once.
class Control {
 public:
  Control(const Control& parent, const Rect& place)
      : Control(parent.window_, ShiftRect(place, parent.bounds_.left, parent.bounds_.top)) {}
  Control(Window window, const Rect& bounds) : window_(window), bounds_(bounds) {}
  Control(const Control&) = delete;
  virtual ~Control() = default;

  Window WindowHandle() const { return window_; }
  const Rect& Bounds() const { return bounds_; }
  bool Contains(Point at) const { return RectContainsClosed(bounds_, at); }
  void Offset(int32_t dx, int32_t dy) { bounds_ = ShiftRect(bounds_, dx, dy); }

  // Decides whether the next paint draws this control, and answers whether `update` lies wholly inside it.
  virtual bool OnUpdateRegion(const Rect& update);
  bool TakeDirty() { return std::exchange(dirty_, false); }
  virtual void OnPaint() {}

  virtual void OnMouseMove(Point /*at*/) {}
  virtual void OnButtonDown(Point /*at*/, MouseButton /*button*/) {}
  virtual void OnButtonUp(Point /*at*/, MouseButton /*button*/) {}
  virtual void OnKey(char16_t /*character*/) {}

  virtual bool Focusable() const { return false; }
  virtual void OnGainFocus() {}
  virtual void OnLoseFocus() {}
  virtual bool OnNextFocus() { return false; }  // True when the focus has moved on within this control.

  // The parameters have been set from outside: the dialog has opened, or a settings file was loaded.
  virtual void OnReload() {}

 protected:
  // A point given from the control's top left.
  Point At(int32_t x, int32_t y) const { return {bounds_.left + x, bounds_.top + y}; }

 private:
  Window window_;
  Rect bounds_;
  bool dirty_ = false;
};

}  // namespace qor
