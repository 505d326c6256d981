/*
 * Shows the module's help bitmaps one at a time in a modeless window. Opening loads the pages, and
 * `OnOpen` then builds a panel of hot areas that page back, close and page forward, above a drag
 * area for the rest. Destruction clears the handle and the pages, so the next opening starts
 * afresh.
 */
#include "dialog/help_window.h"

#include "dialog/buttons.h"
#include "dialog/drag_controls.h"

namespace qor {
namespace {

constexpr size_t kMaxPages = 50;

std::vector<Bitmap> LoadHelpPages() {
  std::vector<Bitmap> pages;
  // Pages are numbered from 1, and the first missing number ends the search.
  while (pages.size() < kMaxPages) {
    std::optional<Bitmap> page = LoadModuleBitmap("FILTER_HELP_BITMAP" + std::to_string(pages.size() + 1));
    if (!page) break;
    pages.push_back(std::move(*page));
  }
  return pages;
}

}  // namespace

void HelpWindow::Open(Window owner) {
  if (window_) return;
  pages_ = LoadHelpPages();
  page_ = 0;
  if (!pages_.empty()) OpenModelessDialog("HELPDIALOG", owner, *this);
}

void HelpWindow::OnOpen(Window window) {
  window_ = window;
  root_ = std::make_unique<Panel>(window, RectAt(0, 0, pages_.front().width, pages_.front().height));
  const Rect onScreen = ShiftRect(CenteredOnScreen(root_->Bounds()), 80, -80);
  PlaceWindow(window, onScreen);

  root_->AddChild<HotArea>(RectAt(384, 323, 20, 20), [this](Point) { OnHelpPrevious(); });
  root_->AddChild<HotArea>(RectAt(412, 323, 15, 20), [this](Point) { CloseModelessDialog(window_); });
  root_->AddChild<HotArea>(RectAt(427, 323, 20, 20), [this](Point) { OnHelpNext(); });
  root_->AddChild<InvisibleWindowDragArea>(onScreen);
}

void HelpWindow::OnPaint(const Rect& /*update*/) {
  if (window_) Canvas(window_).BlitBitmap({}, pages_[page_]);
}

void HelpWindow::OnButtonUp(Point at, MouseButton button) {
  root_->OnButtonUp(at, button);
  // Paging only changes `page_`, so the repaint is requested here, unless the click has closed the
  // window and `window_` is null.
  if (window_) InvalidateWindow(window_, false);
}

void HelpWindow::OnDestroy() {
  window_ = nullptr;
  pages_.clear();
}

void HelpWindow::OnHelpPrevious() {
  if (page_ > 0) --page_;
}

void HelpWindow::OnHelpNext() {
  if (page_ + 1 < pages_.size()) ++page_;
}

}  // namespace qor
