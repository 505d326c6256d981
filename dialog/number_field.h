#pragma once

#include "dialog/number_entry.h"
#include "dialog/text_label.h"

namespace qor {

// A right-aligned number with its unit, white on black while it has the focus. The first key then starts a new number,
// unless it is Backspace, Enter or Escape.
class NumberField : public Control {
 public:
  NumberField(const Control& parent, const Rect& place, int32_t maximum, std::string_view suffix,
              ChangeCallback onChange);

  void SetValue(int32_t value);
  void SetRange(int32_t maximum) { entry_.SetRange(maximum); }

  void OnPaint() override { label_.OnPaint(); }
  void OnKey(char16_t character) override;
  bool Focusable() const override { return true; }
  void OnGainFocus() override;
  void OnLoseFocus() override;

 private:
  void Show();
  void ShowIn(Ink ink, Ink paper);

  NumberEntry entry_;
  TextLabel label_;
  std::string suffix_;
  bool restartArmed_ = false;
};

}  // namespace qor
