#pragma once

#include "dialog/edit_control.h"
#include "dialog/text_label.h"

namespace qor {

// A right-aligned number with its unit, white on black while it has the focus.
class NumberField : public EditControl {
 public:
  NumberField(const Control& parent, const Rect& place, NumberEntry entry, std::string_view suffix);

  void SetValue(int32_t value);
  void SetRange(int32_t maximum) { Entry().SetRange(maximum); }

  void OnPaint() override { label_.OnPaint(); }
  void OnKey(char16_t character) override;
  void OnGainFocus() override;
  void OnLoseFocus() override;

 private:
  void Show();
  void ShowIn(Ink ink, Ink paper);

  TextLabel label_;
  std::string suffix_;
};

}  // namespace qor
