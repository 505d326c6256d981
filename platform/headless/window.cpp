/*
 * Keeps every window in the desktop's list and runs dialogs without a message loop. A modal dialog
 * is opened, handed to the scripted user and destroyed once the user returns; a modeless one lives
 * until it or its owner is destroyed. A Window points at its list element, which std::list does
 * not move, so it holds good until Destroy removes that element.
 */
#include <algorithm>
#include <memory>

#include "platform/headless/desktop.h"

namespace qor {
namespace {

using headless::TheDesktop;

Window AddWindow(const char* templateName, Window owner, WindowHandler& handler) {
  return &TheDesktop().windows.emplace_back(OpaqueWindow{templateName, owner, handler});
}

void Destroy(Window window) {
  auto& windows = TheDesktop().windows;
  // Searches afresh each time, because destroying an owned window changes the list. Owned windows
  // go before their owner, which is still in the list when its handler hears of the end.
  const auto owned = [&] { return std::ranges::find(windows, window, &OpaqueWindow::owner); };
  while (owned() != windows.end()) Destroy(&*owned());
  window->handler.OnDestroy();
  windows.remove_if([&](const OpaqueWindow& other) { return &other == window; });
}

}  // namespace

headless::Desktop& headless::TheDesktop() {
  static Desktop desktop;
  return desktop;
}

int RunModalDialog(const char* templateName, Window owner, WindowHandler& handler) {
  const auto user = TheDesktop().user;  // A copy, since a user may name another for the next dialog.
  if (!user) return TheDesktop().resultWithoutUser;
  const std::unique_ptr<OpaqueWindow, decltype(&Destroy)> window(AddWindow(templateName, owner, handler), Destroy);
  handler.OnOpen(window.get());
  user(window.get());
  // The result is read before the window's deleter runs. A dialog that was never ended gives 1.
  return window->result.value_or(1);
}

// Only notes the result; the user's function runs on, and a later call overwrites it.
void EndModalDialog(Window window, int result) { window->result = result; }

void OpenModelessDialog(const char* templateName, Window owner, WindowHandler& handler) {
  handler.OnOpen(AddWindow(templateName, owner, handler));
}

void CloseModelessDialog(Window window) { Destroy(window); }

Rect ScreenRect() { return {0, 0, 768, 1024}; }

Point ScreenOrigin(Window window) { return window->onScreen.TopLeft(); }

void PlaceWindow(Window window, const Rect& onScreen) { window->onScreen = onScreen; }

void RemoveWindowStyle(Window /*window*/) {}

void CaptureMouse(Window /*window*/) {}

void InvalidateWindow(Window window, bool /*erase*/) { window->invalid = true; }

std::optional<std::string> AskWhereToSave(Window /*owner*/, const std::string& proposedName) {
  return TheDesktop().chooseFile ? TheDesktop().chooseFile(proposedName) : std::nullopt;
}

std::optional<std::string> AskWhatToLoad(Window owner) { return AskWhereToSave(owner, ""); }

}  // namespace qor
