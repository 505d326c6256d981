/*
 * Shows the picture of the current choice on a button and runs a modal popup when that is pressed.
 * Ids count from 1 while the items count from 0, and `Choose` is where an id is clamped, stored,
 * shown and reported. Construction puts up the first picture; the bound value's own picture
 * appears with the first `Choose`, for example on a reload.
 */
#include "dialog/popup_selector.h"

#include "dialog/popup_list.h"
#include "dialog/text_label.h"
#include "shell/format.h"

namespace qor {
namespace {

constexpr int32_t kWidth = 186;
constexpr int32_t kLineY = 16;
constexpr int32_t kPopupShift = 5;  // Right of and below the current picture.

std::vector<ButtonFaces> LoadItems(const PopupRow& row, GdiHandleList& gdiHandles) {
  const char* set = row.pictures == PopupPictures::First ? "" : "2";
  std::vector<ButtonFaces> items;
  // Id 3 of the second set loads `FILTER_BUTTONUP2_BITMAP3` and its `BUTTONDOWN` partner. The
  // count must be at least 1, since the constructor reads the front item.
  for (int id = 1; id <= row.count; ++id) {
    items.push_back({&gdiHandles.Load(Format("FILTER_BUTTONUP%s_BITMAP%d", set, id)),
                     &gdiHandles.Load(Format("FILTER_BUTTONDOWN%s_BITMAP%d", set, id))});
  }
  return items;
}

}  // namespace

PopupSelector::PopupSelector(const Control& parent, const PopupRow& row, GdiHandleList& gdiHandles,
                             bool& refreshPending, ChangeCallback onChange)
    : Panel(parent, RectAt(17, row.y, kWidth, 30)),
      bound_(*row.value),
      refreshPending_(refreshPending),
      onChange_(std::move(onChange)),
      templateName_(row.pictures == PopupPictures::First ? "POPUP1" : "POPUP2"),
      items_(LoadItems(row, gdiHandles)) {
  AddChild<TextLabel>(Rect{}, row.label);
  const Bitmap& picture = *items_.front().normal;
  // Puts the picture's last column and row on the corner of the line: one of 30 by 16 starts at
  // 157, 1 and ends on column 186 and row 16.
  const Rect place = RectAt(kWidth + 1 - picture.width, kLineY + 1 - picture.height, picture.width, picture.height);
  button_ = &AddChild<PressButton>(place, items_.front(), [this](Point) { OpenPopup(); });
}

void PopupSelector::OnPaint() {
  const Canvas canvas(WindowHandle());
  canvas.DrawLine(At(0, kLineY), At(kWidth, kLineY));
  for (const int32_t x : {0, kWidth}) canvas.DrawLine(At(x, kLineY), At(x, kLineY - 6));
  Panel::OnPaint();
}

void PopupSelector::OnButtonUp(Point at, MouseButton button) {
  Panel::OnButtonUp(at, button);
  Choose(bound_);
}

// An id that no item has becomes the nearest that one has.
void PopupSelector::Choose(int32_t id) {
  bound_ = std::clamp(id, 1, static_cast<int32_t>(items_.size()));
  button_->SetFaces(items_[bound_ - 1]);
  if (onChange_) onChange_(bound_);
}

void PopupSelector::OpenPopup() {
  if (popupOpen_) return;  // A press that was already on its way to the dialog.
  const Point corner = ShiftRect(button_->Bounds(), kPopupShift, kPopupShift).TopLeft();
  // `RunPopup` returns only when the list has closed, so the flag must be up before the call to
  // stop a second list.
  popupOpen_ = true;
  const std::optional<size_t> choice = RunPopup(templateName_, WindowHandle(), corner, items_);
  popupOpen_ = false;

  const int32_t id = choice ? static_cast<int32_t>(*choice) + 1 : bound_;
  // Compared before `Choose`, which overwrites `bound_`. Closing the list without a choice keeps
  // the id and asks for no refresh.
  if (id != bound_) refreshPending_ = true;
  // The popup's window took the release, so the button has to be let up by hand.
  button_->SetPressed(false);
  Choose(id);
}

}  // namespace qor
