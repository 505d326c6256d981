/*
 * Draws by taking notes: blits, fills and texts become marks in the window's map. Bitmaps and
 * fonts are heap strings that hold their own name, which a blit copies into its mark. Each of
 * them, and each canvas, counts in the desktop's drawingObjects while it lives, so a count that
 * stays up shows an object still held.
 */
#include "platform/headless/desktop.h"

namespace qor {
namespace {

using headless::TheDesktop;

// Here a drawing object is just its name.
GdiObject NewObject(const std::string& name) {
  GdiObject object(new std::string(name));
  ++TheDesktop().drawingObjects;
  return object;
}

}  // namespace

// The cast relies on every object coming from NewObject. unique_ptr skips its deleter for null, so
// the count falls once per object.
void GdiObjectDeleter::operator()(void* object) const {
  delete static_cast<std::string*>(object);
  --TheDesktop().drawingObjects;
}

// Only the sizes of the background, the help pages and the popup items decide any layout.
std::optional<Bitmap> LoadModuleBitmap(const std::string& name) {
  constexpr std::string_view kHelpPage = "FILTER_HELP_BITMAP";
  if (name == "FILTER_MAIN_BITMAP") return Bitmap{NewObject(name), 500, 420};
  if (!name.starts_with(kHelpPage)) return Bitmap{NewObject(name), 81, 16};
  // The name must go on with a page number, since std::stoi throws when it finds none. With
  // helpPages at 3, page 4 yields nothing.
  if (std::stoi(name.substr(kHelpPage.size())) > TheDesktop().helpPages) return std::nullopt;
  return Bitmap{NewObject(name), 460, 350};
}

GdiObject CreateLabelFont() { return NewObject("Arial"); }

Canvas::Canvas(Window window) : window_(window), context_(window) { ++TheDesktop().drawingObjects; }

Canvas::~Canvas() { --TheDesktop().drawingObjects; }

void Canvas::BlitBitmap(Point at, const Bitmap& bitmap) const {
  window_->marks[{at.x, at.y}] = {*static_cast<const std::string*>(bitmap.object.get())};
}

void Canvas::RestoreBackground(const Rect& area, const Bitmap& background) const {
  // Replaces just the mark at the area's top left corner; others inside the area stay.
  BlitBitmap(area.TopLeft(), background);
}

void Canvas::DrawLine(Point /*from*/, Point /*to*/, Ink /*ink*/) const {}

void Canvas::FillRectangle(const Rect& rect, Ink ink) const {
  window_->marks[{rect.left, rect.top}] = {"rectangle", ink};
}

void Canvas::FillTriangle(Point /*left*/, Point apex, Point /*right*/, Ink ink) const {
  window_->marks[{apex.x, apex.y}] = {"triangle", ink};
}

void Canvas::WriteText(Point anchor, Alignment /*alignment*/, std::string_view text, const GdiObject& /*font*/, Ink ink,
                       Ink paper) const {
  window_->marks[{anchor.x, anchor.y}] = {std::string(text), ink, paper};
}

}  // namespace qor
