#include "dialog/number_field.h"

namespace qor {

NumberField::NumberField(const Control& parent, const Rect& place, int32_t maximum, std::string_view suffix,
                         ChangeCallback onChange)
    : Control(parent, place), entry_(maximum, std::move(onChange)), label_(parent, place), suffix_(suffix) {
  label_.AlignRight(Bounds().right);
}

void NumberField::SetValue(int32_t value) {
  entry_.SetValue(value);
  Show();
}

void NumberField::OnKey(char16_t character) {
  const bool keepsNumber = character == kBackspaceKey || character == kEnterKey || character == kEscapeKey;
  if (std::exchange(restartArmed_, false) && !keepsNumber) entry_.Restart();
  entry_.Key(character);
  Show();
}

void NumberField::OnGainFocus() {
  restartArmed_ = true;
  ShowIn(kWhiteInk, kBlackInk);
}

void NumberField::OnLoseFocus() {
  entry_.Commit();
  ShowIn(kBlackInk, kWhiteInk);
}

void NumberField::Show() { label_.SetText(std::to_string(entry_.Value()) + suffix_); }

void NumberField::ShowIn(Ink ink, Ink paper) {
  label_.SetTextColor(ink);
  label_.SetBackColor(paper);
  Show();
}

}  // namespace qor
