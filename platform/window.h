// Our windows are empty dialogs made from the module's templates. What they show and do is up to their handler.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "platform/system.h"

namespace qor {

enum class MouseButton { Left, Right };

// What the system's dialog manager makes of the two keys that it keeps for itself.
enum class Command { Enter, Escape, Other };

// Points are in the window's client area. It has the mouse from a press to the release, so moves can lie outside.
class WindowHandler {
 public:
  WindowHandler() = default;
  WindowHandler(const WindowHandler&) = delete;
  virtual ~WindowHandler() = default;

  virtual void OnOpen(Window window) = 0;
  virtual void OnPaint(const Rect& update) = 0;
  virtual void OnMouseMove(Point at) = 0;
  virtual void OnButtonDown(Point at, MouseButton button) = 0;
  virtual void OnButtonUp(Point at, MouseButton button) = 0;
  virtual bool HearsRightButton() const { return false; }
  virtual void OnKey(char16_t /*character*/) {}
  virtual void OnCommand(Command /*command*/) {}
  virtual void OnDestroy() {}

  std::exception_ptr failure;  // What one of the above has thrown, on its way round the system's stack frames.
};

// Answers what `EndModalDialog` was given, or 0 or -1 when the window cannot be made. An exception in the handler ends
// the dialog and comes out of this call.
int RunModalDialog(const char* templateName, Window owner, WindowHandler& handler);
void EndModalDialog(Window window, int result);

// The window goes with its owner at the latest. When it cannot be made, the handler hears nothing.
void OpenModelessDialog(const char* templateName, Window owner, WindowHandler& handler);
void CloseModelessDialog(Window window);

Rect ScreenRect();
Point ScreenOrigin(Window window);  // Of its client area.
void PlaceWindow(Window window, const Rect& onScreen);
void RemoveWindowStyle(Window window);
void CaptureMouse(Window window);
void InvalidateWindow(Window window, bool erase);

// The system's file dialogs, set up for settings files. They answer nothing when the user cancels.
std::optional<std::string> AskWhereToSave(Window owner, const std::string& proposedName);
std::optional<std::string> AskWhatToLoad(Window owner);

}  // namespace qor
