#include "dialog/popup_list.h"

#include "dialog/modal_dialog.h"

namespace qor {
namespace {

// The items are of one size. Neighbours overlap by a pixel, so that their frames share a line.
Rect ItemRect(std::span<const ButtonFaces> items, size_t index) {
  const Bitmap& picture = *items[index].normal;
  return RectAt(0, static_cast<int32_t>(index) * (picture.height - 1), picture.width, picture.height);
}

Rect ListRect(std::span<const ButtonFaces> items) {
  const Rect last = ItemRect(items, items.size() - 1);
  return {.bottom = last.bottom, .right = last.right};
}

// The list in a window of its own. It opens during a press in its owner and takes the mouse over, so the release comes
// here.
class PopupList final : public WindowHandler {
 public:
  PopupList(Point onScreen, std::span<const ButtonFaces> items) : onScreen_(onScreen), items_(items) {}

  std::optional<size_t> Choice() const { return choice_; }

  void OnOpen(Window window) override {
    list_ = std::make_unique<PopupItemList>(window, items_, choice_);
    CaptureMouse(window);
    RemoveWindowStyle(window);
    PlaceWindow(window, ShiftRect(list_->Bounds(), onScreen_.x, onScreen_.y));
  }

  void OnPaint(const Rect& /*update*/) override { list_->OnPaint(); }
  void OnMouseMove(Point at) override { list_->OnMouseMove(at); }
  void OnButtonDown(Point /*at*/, MouseButton /*button*/) override {}

  void OnButtonUp(Point at, MouseButton button) override {
    list_->OnButtonUp(at, button);
    EndModalDialog(list_->WindowHandle(), 1);
  }

 private:
  Point onScreen_;
  std::span<const ButtonFaces> items_;
  std::optional<size_t> choice_;
  std::unique_ptr<PopupItemList> list_;
};

}  // namespace

PopupItemList::PopupItemList(Window window, std::span<const ButtonFaces> items, std::optional<size_t>& choice)
    : Panel(window, ListRect(items)) {
  for (size_t i = 0; i < items.size(); ++i) {
    AddChild<PushButton>(ItemRect(items, i), items[i], [&choice, i](Point) { choice = i; });
  }
}

// The items cover the whole list and bring their own frames.
void PopupItemList::OnPaint() { PaintChildrenIn(Bounds()); }

void PopupItemList::OnMouseMove(Point at) {
  Control* item = HitTest(at);
  if (!item || item == litItem_) return;
  if (litItem_) litItem_->OnButtonUp(at, MouseButton::Left);  // Outside it, or it would have been hit: it lies on top.
  litItem_ = item;
  RaiseChild(*item);
  item->OnButtonDown(at, MouseButton::Left);
}

void PopupItemList::OnButtonUp(Point at, MouseButton button) {
  if (Control* item = std::exchange(litItem_, nullptr)) item->OnButtonUp(at, button);
}

std::optional<size_t> RunPopup(const char* templateName, Window owner, Point corner,
                               std::span<const ButtonFaces> items) {
  const Point origin = ScreenOrigin(owner);
  PopupList popup({origin.x + corner.x, origin.y + corner.y}, items);
  RunOrReport(templateName, owner, popup);
  return popup.Choice();
}

}  // namespace qor
