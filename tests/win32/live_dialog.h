// A real module with its dialog open in a thread of its own, and a user who posts it messages and looks at its pixels.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "tests/support/modules.h"
#include "tests/support/places.h"

namespace qor {

// Polls, and gives the whole program up when even a very slow machine would have been done.
template <class Condition>
auto Await(const char* what, Condition condition) {
  for (const DWORD start = GetTickCount(); GetTickCount() - start < 120'000; Sleep(5)) {
    if (auto result = condition()) return result;
  }
  std::fprintf(stderr, "Waited in vain for %s.\n", what);
  ExitProcess(1);
}

inline Rect RectOf(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  return {rect.top, rect.left, rect.bottom, rect.right};
}

inline Image PixelsOf(HWND window, const Rect& area) {
  const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), area.Width(), -area.Height(), 1, 32, BI_RGB}};
  RGBQUAD* pixels = nullptr;
  HDC context = GetDC(window);
  HDC memory = CreateCompatibleDC(context);
  HBITMAP bitmap = CreateDIBSection(context, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels), nullptr, 0);
  SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, area.Width(), area.Height(), context, area.left, area.top, SRCCOPY);
  Image image = PaintImage(area.Width(), area.Height(), [&](Point at) {
    const RGBQUAD pixel = pixels[at.y * area.Width() + at.x];
    return Rgb{pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue};
  });
  DeleteDC(memory);
  DeleteObject(bitmap);
  ReleaseDC(window, context);
  return image;
}

inline bool PrepareScreen() {
  // Wine does not always find its display driver when a second thread makes the first window.
  const bool works = DestroyWindow(CreateWindowA("static", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
  return works && SetCursorPos(1, 1);  // The real pointer is not to join in.
}

// Every action returns once the module has dealt with it, or has gone into a nested dialog over it.
class LiveDialog {
 public:
  LiveDialog(Host& host, Document& document, const Values& values = {})
      : run_([&, values] { result_ = host.Run(document, testhost::NumberedParameters(values), true); }) {
    static const bool screenReady = PrepareScreen();
    REQUIRE(screenReady);
    thread_ = CreateThread(nullptr, 0, RunHost, this, 0, &threadId_);
    dialog = WindowOver(nullptr);
  }
  LiveDialog(const LiveDialog&) = delete;
  ~LiveDialog() {
    Result();
    CloseHandle(thread_);
  }

  HostResult Result() {
    Await("the end of the invocation", [&] { return Ended(); });
    return result_;
  }

  // The window that `owner` has opened.
  HWND WindowOver(HWND owner) {
    HWND window = Await("a window", [&] {
      HWND found = nullptr;
      while ((found = FindWindowExA(nullptr, found, WC_DIALOG, nullptr))) {
        const bool ours = GetWindowThreadProcessId(found, nullptr) == threadId_;
        if (ours && IsWindowVisible(found) && GetWindow(found, GW_OWNER) == owner) break;
      }
      return found;
    });
    Settle();
    return window;
  }

  Image Screenshot(HWND window, const Rect& area) {
    UpdateWindow(window);
    Settle();  // The window may have begun to paint by itself.
    return PixelsOf(window, area);
  }
  Image Screenshot(const Rect& area) { return Screenshot(dialog, area); }

  HWND Capture() const {
    GUITHREADINFO info{sizeof info};
    GetGUIThreadInfo(threadId_, &info);
    return info.hwndCapture;
  }

  void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam = 0) {
    PostMessageA(window, message, wParam, lParam);
    Settle();
  }

  void Mouse(HWND window, UINT message, Point at) { Post(window, message, 0, MAKELPARAM(at.x, at.y)); }

  void Click(HWND window, Point at) {
    Mouse(window, WM_LBUTTONDOWN, at);
    Mouse(window, WM_LBUTTONUP, at);
  }
  void Click(Point at) { Click(dialog, at); }

  void Drag(Point from, std::initializer_list<Point> path) {
    Mouse(dialog, WM_LBUTTONDOWN, from);
    for (const Point at : path) Mouse(dialog, WM_MOUSEMOVE, at);
    Mouse(dialog, WM_LBUTTONUP, *std::rbegin(path));
  }

  void Keys(std::initializer_list<WPARAM> keys) {
    for (const WPARAM key : keys) Post(dialog, WM_KEYDOWN, key);
  }

  // Presses the default button of a system dialog, and waits until it has gone.
  void Confirm(HWND window) {
    PostMessageA(window, WM_COMMAND, IDOK, 0);
    Await("a dialog to close", [&] { return !IsWindow(window); });
    Settle();
  }

  HWND dialog;

 private:
  // Posted messages are fetched in order, so when the thread fetches this one it is through with those before.
  static constexpr UINT kMarker = WM_APP + 77;

  static LRESULT CALLBACK Watch(int code, WPARAM removal, LPARAM message) {
    if (removal == PM_REMOVE && reinterpret_cast<MSG*>(message)->message == kMarker) SetEvent(markerFetched_);
    return CallNextHookEx(nullptr, code, removal, message);
  }

  static DWORD WINAPI RunHost(void* live) {
    HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, Watch, nullptr, GetCurrentThreadId());
    static_cast<LiveDialog*>(live)->run_();
    return UnhookWindowsHookEx(hook);
  }

  bool Ended() const { return WaitForSingleObject(thread_, 0) == WAIT_OBJECT_0; }

  void Settle() {
    PostThreadMessageA(threadId_, kMarker, 0, 0);
    Await("the dialog to answer", [&] { return WaitForSingleObject(markerFetched_, 50) == WAIT_OBJECT_0 || Ended(); });
  }

  static inline HANDLE markerFetched_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);

  std::function<void()> run_;
  HostResult result_ = 1;
  HANDLE thread_;
  DWORD threadId_;
};

}  // namespace qor
