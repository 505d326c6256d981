#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "dialog/control.h"

namespace qor {

// Owns other controls and passes the events on to them. Their order is that of the keyboard focus, and the first lies
// on top.
class Panel : public Control {
 public:
  using Control::Control;

  template <class Child, class... Arguments>
  Child& AddChild(Arguments&&... arguments) {
    children_.push_back(std::make_unique<Child>(*this, std::forward<Arguments>(arguments)...));
    return static_cast<Child&>(*children_.back());
  }

  bool OnUpdateRegion(const Rect& update) override;
  void OnPaint() override;

  // From a press to the release, the mouse belongs to the child that was pressed.
  void OnMouseMove(Point at) override;
  void OnButtonDown(Point at, MouseButton button) override;
  void OnButtonUp(Point at, MouseButton button) override;
  void OnKey(char16_t character) override;

  bool HasFocusedChild() const { return focusedChild_; }
  void OnGainFocus() override;
  void OnLoseFocus() override;
  bool OnNextFocus() override;

  void OnReload() override;

 protected:
  void PaintChildrenIn(const Rect& area);  // Each of them whole.
  Control* HitTest(Point at) const;
  void RaiseChild(const Control& child);

 private:
  Control* FocusableAfter(const Control* child) const;
  void Focus(Control* child);

  std::vector<std::unique_ptr<Control>> children_;
  Control* pressedChild_ = nullptr;
  Control* focusedChild_ = nullptr;
};

// The panel of a whole window, with a picture behind its children.
class RootPanel : public Panel {
 public:
  RootPanel(Window window, const Bitmap& background)
      : Panel(window, RectAt(0, 0, background.width, background.height)), background_(background) {}

  // An update that lies wholly inside one child repaints only what it touches; any other repaints the window.
  void Repaint(const Rect& update);

 private:
  const Bitmap& background_;
};

}  // namespace qor
