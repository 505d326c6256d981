// The window system of the native builds: windows that remember what was drawn where, worked by a scripted user.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <utility>

#include "platform/drawing.h"
#include "platform/window.h"

namespace qor {

// One thing drawn. Lines leave no mark.
struct Mark {
  std::string content;  // A text, a bitmap's name, "rectangle" or "triangle".
  Ink ink{};
  Ink paper{};
};

struct OpaqueWindow {
  std::string templateName;
  Window owner;
  WindowHandler& handler;
  Rect onScreen;
  bool invalid = true;
  std::optional<int> result;                          // Of a modal dialog that has been ended.
  std::map<std::pair<int32_t, int32_t>, Mark> marks;  // The latest at each corner, anchor or apex, by x and y.
};

namespace headless {

struct Desktop {
  // Works each modal dialog, which closes when this returns. Without a user no dialog can be made.
  std::function<void(Window)> user;
  int resultWithoutUser = 0;
  std::function<std::optional<std::string>(const std::string& proposedName)> chooseFile;
  int helpPages = 3;

  std::list<OpaqueWindow> windows;
  int drawingObjects = 0;  // Bitmaps, fonts and device contexts in use.
};

Desktop& TheDesktop();

}  // namespace headless
}  // namespace qor
