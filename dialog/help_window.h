#pragma once

#include <memory>
#include <vector>

#include "dialog/panel.h"

namespace qor {

// The module's help pages, one picture at a time, in a window that stays open beside the dialog.
class HelpWindow final : public WindowHandler {
 public:
  // At the first page, unless it is open already. It closes with `owner` at the latest.
  void Open(Window owner);

 private:
  void OnOpen(Window window) override;
  void OnPaint(const Rect& update) override;
  void OnMouseMove(Point at) override { root_->OnMouseMove(at); }
  void OnButtonDown(Point at, MouseButton button) override { root_->OnButtonDown(at, button); }
  void OnButtonUp(Point at, MouseButton button) override;
  void OnDestroy() override;

  void OnHelpPrevious();
  void OnHelpNext();

  Window window_ = nullptr;
  std::vector<Bitmap> pages_;
  size_t page_ = 0;
  std::unique_ptr<Panel> root_;  // Outlives the window, which one of its children closes.
};

}  // namespace qor
