/*
 * Draws bitmaps, lines, filled shapes and text with GDI. A `Canvas` holds one device context of
 * its window from construction to destruction, and its drawing methods work through that.
 * Rectangles and triangles become regions for `FillRegion`, while both bitmap methods end in
 * `Blit`. Pens, brushes and regions are made for a single call and deleted at its end.
 */
#include "platform/drawing.h"

#include <windows.h>

#include "platform/win32/instance.h"

namespace qor {
namespace {

COLORREF ToColorRef(Ink ink) { return RGB(ink.red, ink.green, ink.blue); }

// An object cannot be deleted while a context has it selected.
class Selection {
 public:
  // `SelectObject` answers the object it displaces, which the destructor puts back. Declare a
  // `Selection` after its object, so that it is destroyed first.
  Selection(HDC context, const GdiObject& object) : context_(context), previous_(SelectObject(context, object.get())) {}
  Selection(const Selection&) = delete;
  ~Selection() { SelectObject(context_, previous_); }

 private:
  HDC context_;
  HGDIOBJ previous_;
};

// `FillRgn` takes the brush as an argument, so nothing has to be selected here.
void FillRegion(HDC context, const GdiObject& region, Ink ink) {
  const GdiObject brush(CreateSolidBrush(ToColorRef(ink)));
  FillRgn(context, static_cast<HRGN>(region.get()), static_cast<HBRUSH>(brush.get()));
}

// `part` is in the bitmap's coordinates and also sets the size, so pixels are copied one to one.
void Blit(HDC context, Point at, const Bitmap& bitmap, const Rect& part) {
  HDC memory = CreateCompatibleDC(context);
  {
    // The inner block ends the selection while `memory` still exists.
    const Selection selection(memory, bitmap.object);
    BitBlt(context, at.x, at.y, part.Width(), part.Height(), memory, part.left, part.top, SRCCOPY);
  }
  DeleteDC(memory);
}

}  // namespace

void GdiObjectDeleter::operator()(void* object) const { DeleteObject(object); }

std::optional<Bitmap> LoadModuleBitmap(const std::string& name) {
  GdiObject object(LoadBitmapA(ModuleInstance(), name.c_str()));
  BITMAP description;
  // A missing bitmap leaves `object` null, which is tested before its size is asked for.
  if (!object || !GetObjectA(object.get(), sizeof description, &description)) return std::nullopt;
  return Bitmap{std::move(object), description.bmWidth, description.bmHeight};
}

GdiObject CreateLabelFont() {
  // A positive height is that of the whole character cell, not of the letters alone.
  return GdiObject(CreateFontA(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial"));
}

Canvas::Canvas(Window window) : window_(window), context_(GetDC(reinterpret_cast<HWND>(window))) {}

Canvas::~Canvas() { ReleaseDC(reinterpret_cast<HWND>(window_), static_cast<HDC>(context_)); }

void Canvas::BlitBitmap(Point at, const Bitmap& bitmap) const {
  Blit(static_cast<HDC>(context_), at, bitmap, {.bottom = bitmap.height, .right = bitmap.width});
}

void Canvas::RestoreBackground(const Rect& area, const Bitmap& background) const {
  // `area` is both target and source, so the background must line up with the window's origin:
  // pixel (10, 20) returns to (10, 20).
  Blit(static_cast<HDC>(context_), area.TopLeft(), background, area);
}

void Canvas::DrawLine(Point from, Point to, Ink ink) const {
  HDC context = static_cast<HDC>(context_);
  const GdiObject pen(CreatePen(PS_SOLID, 1, ToColorRef(ink)));
  const Selection selection(context, pen);
  MoveToEx(context, from.x, from.y, nullptr);
  // `LineTo` leaves out the end point: from (0, 0) to (5, 0) it paints x from 0 to 4.
  LineTo(context, to.x, to.y);
}

void Canvas::FillRectangle(const Rect& rect, Ink ink) const {
  FillRegion(static_cast<HDC>(context_), GdiObject(CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom)), ink);
}

void Canvas::FillTriangle(Point left, Point apex, Point right, Ink ink) const {
  const POINT corners[] = {{left.x, left.y}, {apex.x, apex.y}, {right.x, right.y}};
  FillRegion(static_cast<HDC>(context_), GdiObject(CreatePolygonRgn(corners, 3, ALTERNATE)), ink);
}

void Canvas::WriteText(Point anchor, Alignment alignment, std::string_view text, const GdiObject& font, Ink ink,
                       Ink paper) const {
  HDC context = static_cast<HDC>(context_);
  const Selection selection(context, font);
  // The paper colour fills the cells behind the new text only, so a shorter text does not cover
  // all of a longer one.
  SetBkMode(context, OPAQUE);
  SetBkColor(context, ToColorRef(paper));
  SetTextColor(context, ToColorRef(ink));
  SetTextAlign(context, alignment == Alignment::Right ? TA_RIGHT : TA_LEFT);
  TextOutA(context, anchor.x, anchor.y, text.data(), static_cast<int>(text.size()));
}

}  // namespace qor
