// All the drawing that controls do. It goes straight into the window; nothing is buffered.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/system.h"

namespace qor {

struct Ink {
  uint8_t red, green, blue;

  bool operator==(const Ink&) const = default;
};

inline constexpr Ink kBlackInk{0, 0, 0};
inline constexpr Ink kWhiteInk{255, 255, 255};

struct GdiObjectDeleter {
  void operator()(void* object) const;
};

using GdiObject = std::unique_ptr<void, GdiObjectDeleter>;

struct Bitmap {
  GdiObject object;
  int32_t width;
  int32_t height;
};

// One of the module's bitmap resources; nothing when there is none of that name.
std::optional<Bitmap> LoadModuleBitmap(const std::string& name);

// The dialogs' one face: Arial in lines of 12 pixels.
GdiObject CreateLabelFont();

// Which top corner of a text its anchor is.
enum class Alignment { Left, Right };

// A window's device context, held for the length of one paint.
class Canvas {
 public:
  explicit Canvas(Window window);
  Canvas(const Canvas&) = delete;
  ~Canvas();

  void BlitBitmap(Point at, const Bitmap& bitmap) const;
  void RestoreBackground(const Rect& area, const Bitmap& background) const;  // Which lies at the window's origin.
  void DrawLine(Point from, Point to, Ink ink = kBlackInk) const;            // Stops one pixel short of `to`.
  void FillRectangle(const Rect& rect, Ink ink) const;
  void FillTriangle(Point left, Point apex, Point right, Ink ink) const;
  void WriteText(Point anchor, Alignment alignment, std::string_view text, const GdiObject& font, Ink ink,
                 Ink paper) const;

  void* DeviceContext() const { return context_; }  // For the host to draw into.

 private:
  Window window_;
  void* context_;
};

}  // namespace qor
