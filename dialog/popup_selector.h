#pragma once

#include <vector>

#include "dialog/buttons.h"
#include "dialog/gdi_handle_list.h"
#include "dialog/number_entry.h"
#include "dialog/panel.h"
#include "dialog/rows.h"

namespace qor {

// The row for a choice among pictures. It shows the current one, and a press on that opens the list of all.
class PopupSelector : public Panel {
 public:
  PopupSelector(const Control& parent, const PopupRow& row, GdiHandleList& gdiHandles, bool& refreshPending,
                ChangeCallback onChange);

  void OnPaint() override;
  void OnButtonUp(Point at, MouseButton button) override;
  void OnReload() override { Choose(bound_); }

 private:
  void Choose(int32_t id);
  void OpenPopup();

  int32_t& bound_;
  bool& refreshPending_;
  ChangeCallback onChange_;
  const char* templateName_;
  std::vector<ButtonFaces> items_;
  PressButton* button_;
  bool popupOpen_ = false;
};

}  // namespace qor
