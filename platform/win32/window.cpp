/*
 * Opens windows from dialog templates and turns their messages into calls of a `WindowHandler`.
 * `FilterProc` gets the handler from the creation parameter at `WM_INITDIALOG` and from the
 * window's `DWLP_USER` slot afterwards, then `Deliver` picks the method to call. An exception is
 * parked in the handler's `failure`, because it must not unwind through the system's frames.
 * `RunModalDialog` throws it again after the dialog has ended, `OpenModelessDialog` when creation
 * has returned.
 */
#include "platform/window.h"

#include <windows.h>

#include <memory>

#include "platform/win32/instance.h"

namespace qor {
namespace {

HWND ToHwnd(Window window) { return reinterpret_cast<HWND>(window); }

Point PointerAt(LPARAM position) {
  // The signed casts keep positions left of or above the window negative: 0xFFFB is -5, not 65531.
  return {static_cast<int16_t>(LOWORD(position)), static_cast<int16_t>(HIWORD(position))};
}

// A button pressed or released left of or above the window counts as on its edge.
Point ButtonAt(LPARAM position) {
  const Point at = PointerAt(position);
  return {std::max(at.x, 0), std::max(at.y, 0)};
}

void Paint(WindowHandler& handler, HWND window) {
  RECT update;
  // This has to come before `BeginPaint`, which empties the update region.
  if (!GetUpdateRect(window, &update, FALSE)) return;
  PAINTSTRUCT painting;
  BeginPaint(window, &painting);
  const auto endPaint = [window](PAINTSTRUCT* ended) { EndPaint(window, ended); };
  // The pointer owns no memory. It makes sure that `EndPaint` is called even when `OnPaint`
  // throws.
  const std::unique_ptr<PAINTSTRUCT, decltype(endPaint)> scope(&painting, endPaint);
  handler.OnPaint({.top = update.top, .left = update.left, .bottom = update.bottom, .right = update.right});
}

// The keypad types digits like the top row, and a decimal comma is a point.
void Type(WindowHandler& handler, WPARAM key) {
  // Keypad 5 is 0x65 and becomes 0x35, which is both the key code and the character of the 5 in
  // the top row.
  if (VK_NUMPAD0 <= key && key <= VK_NUMPAD9) key = key - VK_NUMPAD0 + '0';
  // Keys without a character give 0 and are dropped. The cast also removes the high bit that marks
  // a dead key.
  const auto character = static_cast<char16_t>(MapVirtualKeyA(key, MAPVK_VK_TO_CHAR));
  if (character) handler.OnKey(character == ',' ? u'.' : character);
}

bool Press(WindowHandler& handler, HWND window, LPARAM position, MouseButton button) {
  // With the capture, moves and the release reach this window even when the pointer has left it.
  SetCapture(window);
  handler.OnButtonDown(ButtonAt(position), button);
  return true;
}

bool Release(WindowHandler& handler, LPARAM position, MouseButton button) {
  // The capture is given up before the handler is called, so one that `OnButtonUp` takes with
  // `CaptureMouse` lasts.
  ReleaseCapture();
  handler.OnButtonUp(ButtonAt(position), button);
  return true;
}

// True tells the dialog manager that the message is dealt with, false leaves it to the default
// handling.
bool Deliver(WindowHandler& handler, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      handler.OnOpen(reinterpret_cast<Window>(window));
      SetWindowLongPtrA(window, DWLP_USER, lParam);  // Only now is the handler ready for other messages.
      return true;
    case WM_PAINT:
      Paint(handler, window);
      return true;
    case WM_NEXTDLGCTL:  // Our controls move the focus themselves.
      return true;
    case WM_KEYDOWN:
      Type(handler, wParam);
      return true;
    case WM_COMMAND:
      // The whole of `wParam` is compared. A notification code in its high word makes the command
      // `Other`, even from a control with one of these two numbers.
      handler.OnCommand(wParam == IDOK ? Command::Enter : wParam == IDCANCEL ? Command::Escape : Command::Other);
      return true;
    case WM_MOUSEMOVE:
      handler.OnMouseMove(PointerAt(lParam));
      return true;
    case WM_LBUTTONDOWN:
      return Press(handler, window, lParam, MouseButton::Left);
    case WM_LBUTTONUP:
      return Release(handler, lParam, MouseButton::Left);
    case WM_RBUTTONDOWN:
      // A handler that does not hear this button gets no call, and the mouse is not captured for
      // it.
      return handler.HearsRightButton() && Press(handler, window, lParam, MouseButton::Right);
    case WM_RBUTTONUP:
      return handler.HearsRightButton() && Release(handler, lParam, MouseButton::Right);
    case WM_CANCELMODE:  // Wine sends this to a modal dialog before showing it, which would cost a popup the mouse.
      // True swallows the message while the window is hidden. Once it is visible, the default
      // handling may release the mouse.
      return !IsWindowVisible(window);
    case WM_DESTROY:
      handler.OnDestroy();
      return false;
    default:
      return false;
  }
}

}  // namespace

// The dialog procedure of all our windows. Their creation parameter is their handler.
extern "C" INT_PTR CALLBACK FilterProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  // The slot is zero until `WM_INITDIALOG` has been delivered, so messages that arrive earlier
  // find no handler.
  auto* handler =
      reinterpret_cast<WindowHandler*>(message == WM_INITDIALOG ? lParam : GetWindowLongPtrA(window, DWLP_USER));
  // After a failure the handler hears nothing more, not even `OnDestroy`.
  if (!handler || handler->failure) return FALSE;
  try {
    return Deliver(*handler, window, message, wParam, lParam);
  } catch (...) {
    handler->failure = std::current_exception();
    EndDialog(window, IDABORT);
    return TRUE;
  }
}

int RunModalDialog(const char* templateName, Window owner, WindowHandler& handler) {
  const INT_PTR result =
      DialogBoxParamA(ModuleInstance(), templateName, ToHwnd(owner), FilterProc, reinterpret_cast<LPARAM>(&handler));
  // The `IDABORT` given to `EndDialog` after a failure is never answered, as the exception takes
  // its place.
  if (handler.failure) std::rethrow_exception(handler.failure);
  return static_cast<int>(result);
}

void EndModalDialog(Window window, int result) { EndDialog(ToHwnd(window), result); }

void OpenModelessDialog(const char* templateName, Window owner, WindowHandler& handler) {
  HWND window =
      CreateDialogParamA(ModuleInstance(), templateName, ToHwnd(owner), FilterProc, reinterpret_cast<LPARAM>(&handler));
  if (handler.failure) std::rethrow_exception(handler.failure);
  if (!window) return;
  ShowWindow(window, SW_SHOWNORMAL);
  // Paints at once instead of waiting for the message loop.
  UpdateWindow(window);
}

void CloseModelessDialog(Window window) { DestroyWindow(ToHwnd(window)); }

Rect ScreenRect() { return {.bottom = GetSystemMetrics(SM_CYSCREEN), .right = GetSystemMetrics(SM_CXSCREEN)}; }

Point ScreenOrigin(Window window) {
  POINT origin{};
  ClientToScreen(ToHwnd(window), &origin);
  return {origin.x, origin.y};
}

// Asked first, a window without a style would insist on being as wide as a title bar.
void PlaceWindow(Window window, const Rect& onScreen) {
  SetWindowPos(ToHwnd(window), nullptr, onScreen.left, onScreen.top, onScreen.Width(), onScreen.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
}

// Zero clears `WS_VISIBLE` too. `OpenModelessDialog` shows its window only after `OnOpen`, so the
// style can be removed there.
void RemoveWindowStyle(Window window) { SetWindowLongA(ToHwnd(window), GWL_STYLE, 0); }

void CaptureMouse(Window window) {
  ReleaseCapture();
  SetCapture(ToHwnd(window));
}

void InvalidateWindow(Window window, bool erase) { InvalidateRect(ToHwnd(window), nullptr, erase); }

}  // namespace qor
