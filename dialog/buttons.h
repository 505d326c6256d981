#pragma once

#include <functional>

#include "dialog/control.h"

namespace qor {

// The bitmaps belong to the dialog's `GdiHandleList`.
struct ButtonFaces {
  const Bitmap* normal = nullptr;
  const Bitmap* pressed = nullptr;
};

// Shows its pressed face while either mouse button is held on it.
class BitmapControl : public Control {
 public:
  BitmapControl(const Control& parent, const Rect& place, ButtonFaces faces) : Control(parent, place), faces_(faces) {}

  void SetFaces(ButtonFaces faces);
  void SetPressed(bool pressed);

  void OnPaint() override;
  void OnButtonDown(Point /*at*/, MouseButton /*button*/) override { SetPressed(true); }
  void OnButtonUp(Point /*at*/, MouseButton /*button*/) override { SetPressed(false); }

 private:
  ButtonFaces faces_;
  bool pressed_ = false;
};

using ButtonCallback = std::function<void(Point at)>;

// Fires when the left button is released inside it.
class PushButton : public BitmapControl {
 public:
  PushButton(const Control& parent, const Rect& place, ButtonFaces faces, ButtonCallback callback)
      : BitmapControl(parent, place, faces), callback_(std::move(callback)) {}

  void OnButtonUp(Point at, MouseButton button) override;

 private:
  ButtonCallback callback_;
};

// A push button that is part of the picture behind it.
class HotArea : public PushButton {
 public:
  HotArea(const Control& parent, const Rect& place, ButtonCallback callback)
      : PushButton(parent, place, {}, std::move(callback)) {}
};

// Fires as soon as the left button is pressed.
class PressButton : public BitmapControl {
 public:
  PressButton(const Control& parent, const Rect& place, ButtonFaces faces, ButtonCallback callback)
      : BitmapControl(parent, place, faces), callback_(std::move(callback)) {}

  void OnButtonDown(Point at, MouseButton button) override;

 private:
  ButtonCallback callback_;
};

}  // namespace qor
