/*
 * Draws the bitmap buttons and fires their callbacks, the push button on a release within its
 * bounds, the press button on the press itself.
 */
#include "dialog/buttons.h"

namespace qor {

void BitmapControl::SetFaces(ButtonFaces faces) {
  faces_ = faces;
  OnPaint();
}

void BitmapControl::SetPressed(bool pressed) {
  pressed_ = pressed;
  OnPaint();
}

void BitmapControl::OnPaint() {
  const Bitmap* face = pressed_ ? faces_.pressed : faces_.normal;
  // A null face draws nothing, which leaves the picture behind a hot area untouched.
  if (face) Canvas(WindowHandle()).BlitBitmap(Bounds().TopLeft(), *face);
}

void PushButton::OnButtonUp(Point at, MouseButton button) {
  if (button == MouseButton::Left && Contains(at)) callback_(at);
  SetPressed(false);
}

void PressButton::OnButtonDown(Point at, MouseButton button) {
  SetPressed(true);
  if (button == MouseButton::Left) callback_(at);
}

}  // namespace qor
