/*
 * Hands events down a tree of controls. One vector sets both the stacking and the focus order: hit
 * tests take the first match, and painting runs from the back so that the first child ends on top.
 * A press fixes which child gets the mouse until the release, and a left press may also move the
 * focus. For an update, the children first hear of the region, and then those that are dirty
 * paint.
 */
#include "dialog/panel.h"

#include <algorithm>

namespace qor {

bool Panel::OnUpdateRegion(const Rect& update) {
  bool insideChild = false;
  // `|=` does not short-circuit, so each child hears of the update even after another has answered
  // true.
  for (const auto& child : children_) insideChild |= child->OnUpdateRegion(update);
  return insideChild || Control::OnUpdateRegion(update);
}

void Panel::OnPaint() {
  std::for_each(children_.rbegin(), children_.rend(), [](const auto& child) {
    if (child->TakeDirty()) child->OnPaint();
  });
}

void Panel::OnMouseMove(Point at) {
  if (Control* child = pressedChild_ ? pressedChild_ : HitTest(at)) child->OnMouseMove(at);
}

void Panel::OnButtonDown(Point at, MouseButton button) {
  Control* child = HitTest(at);
  if (!child) return;
  pressedChild_ = child;
  // A left press on a child that cannot take the focus still removes it from the old one.
  if (button == MouseButton::Left && child != focusedChild_) Focus(child->Focusable() ? child : nullptr);
  child->OnButtonDown(at, button);
}

void Panel::OnButtonUp(Point at, MouseButton button) {
  if (Control* child = std::exchange(pressedChild_, nullptr)) child->OnButtonUp(at, button);
}

void Panel::OnKey(char16_t character) {
  if (focusedChild_) focusedChild_->OnKey(character);
}

void Panel::OnGainFocus() {
  Control* first = FocusableAfter(nullptr);
  Focus(first || children_.empty() ? first : children_.front().get());
}

void Panel::OnLoseFocus() { Focus(nullptr); }

bool Panel::OnNextFocus() {
  if (!focusedChild_) {
    OnGainFocus();
  } else if (!focusedChild_->OnNextFocus()) {
    // Past the last focusable child this focuses none. The answer is then false, and an enclosing
    // panel moves on to its own next child.
    Focus(FocusableAfter(focusedChild_));
  }
  return HasFocusedChild();
}

void Panel::OnReload() {
  std::for_each(children_.rbegin(), children_.rend(), [](const auto& child) { child->OnReload(); });
}

void Panel::PaintChildrenIn(const Rect& area) {
  for (const auto& child : children_) {
    if (!Intersection(child->Bounds(), area).Empty()) child->OnUpdateRegion(Bounds());
  }
  // Qualified, because an override such as `PopupItemList::OnPaint` calls this method and a
  // virtual call would recurse without end.
  Panel::OnPaint();
}

Control* Panel::HitTest(Point at) const {
  const auto hit = std::ranges::find_if(children_, [&](const auto& child) { return child->Contains(at); });
  return hit == children_.end() ? nullptr : hit->get();
}

void Panel::RaiseChild(const Control& child) {
  const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Control>::get);
  // `child` must be one of `children_`, or `place + 1` runs past the end. The others keep their
  // order: raising the third of four gives 3, 1, 2, 4.
  std::rotate(children_.begin(), place, place + 1);
}

// The first of all when `child` is null.
Control* Panel::FocusableAfter(const Control* child) const {
  bool passed = !child;
  for (const auto& candidate : children_) {
    if (passed && candidate->Focusable()) return candidate.get();
    passed |= candidate.get() == child;
  }
  return nullptr;
}

void Panel::Focus(Control* child) {
  if (focusedChild_) focusedChild_->OnLoseFocus();
  focusedChild_ = child;
  if (focusedChild_) focusedChild_->OnGainFocus();
}

void RootPanel::Repaint(const Rect& update) {
  OnUpdateRegion(update);
  const Rect area = TakeDirty() ? Bounds() : update;
  Canvas(WindowHandle()).RestoreBackground(area, background_);
  PaintChildrenIn(area);
}

}  // namespace qor
