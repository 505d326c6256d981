// Working a dialog on the headless desktop, and reading what it shows.
#pragma once

#include "dialog/control.h"
#include "platform/headless/desktop.h"
#include "platform/headless/messages.h"
#include "tests/support/modules.h"
#include "tests/support/places.h"

namespace qor {

// Someone at one window.
struct User {
  void Press(Point at, MouseButton button = MouseButton::Left) const { window->handler.OnButtonDown(at, button); }
  void Move(Point at) const { window->handler.OnMouseMove(at); }
  void Release(Point at, MouseButton button = MouseButton::Left) const { window->handler.OnButtonUp(at, button); }
  void Enter() const { window->handler.OnCommand(Command::Enter); }
  void Escape() const { window->handler.OnCommand(Command::Escape); }

  void Click(Point at) const {
    Press(at);
    Release(at);
  }

  void Drag(Point from, Point to) const {
    Press(from);
    Move(to);
    Release(to);
  }

  void Type(std::string_view keys) const {
    for (const char key : keys) window->handler.OnKey(key);
  }

  // From a blank window, so that the marks are those of this paint alone.
  void Repaint(const Rect& update = {0, 0, 420, 500}) const {
    window->marks.clear();
    window->handler.OnPaint(update);
  }

  Mark MarkAt(Point at) const {
    const auto mark = window->marks.find({at.x, at.y});
    return mark == window->marks.end() ? Mark{} : mark->second;
  }

  std::string Sees(Point at) const { return MarkAt(at).content; }

  // Presses a selector's picture and works the popup that opens.
  void InPopup(int32_t rowY, const std::function<void(User)>& work) const {
    headless::TheDesktop().user = [&](Window popup) { work({popup}); };
    Press(FieldOf(rowY));
  }

  Window window;
};

// A whole invocation with its dialog, which must leave nothing behind.
inline HostResult RunDialog(Host& host, Document& document, const Values& values,
                            const std::function<void(User)>& work) {
  headless::Desktop& desktop = headless::TheDesktop();
  desktop.user = [&](Window window) {
    const User user{window};
    user.Repaint();
    work(user);
  };
  const HostResult result = host.Run(document, testhost::NumberedParameters(values), true);
  CHECK(desktop.windows.empty());
  CHECK(desktop.drawingObjects == 0);
  CHECK(IsTidy(host));
  desktop.user = nullptr;
  desktop.chooseFile = nullptr;
  return result;
}

}  // namespace qor
