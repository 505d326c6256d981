#pragma once

#include <optional>
#include <span>

#include "dialog/buttons.h"
#include "dialog/panel.h"

namespace qor {

// A column of pictures that fills a popup window. The one that the pointer last moved onto is lit, and a release inside
// that one chooses it.
class PopupItemList : public Panel {
 public:
  PopupItemList(Window window, std::span<const ButtonFaces> items, std::optional<size_t>& choice);

  void OnPaint() override;
  void OnMouseMove(Point at) override;
  void OnButtonUp(Point at, MouseButton button) override;

 private:
  Control* litItem_ = nullptr;
};

// Shows a `PopupItemList` with its top left at `corner` of `owner` until the left button is released, and answers which
// item was chosen, if any.
std::optional<size_t> RunPopup(const char* templateName, Window owner, Point corner,
                               std::span<const ButtonFaces> items);

}  // namespace qor
