/*
 * Keeps a text label in step with a number entry: after a key, a new value or a change of focus,
 * the label is given the entry's text followed by the unit. The entry or the base class takes the
 * event first, so that the label shows its outcome.
 */
#include "dialog/number_field.h"

namespace qor {

NumberField::NumberField(const Control& parent, const Rect& place, NumberEntry entry, std::string_view suffix)
    : EditControl(parent, place, std::move(entry)), label_(parent, place), suffix_(suffix) {
  label_.AlignRight(Bounds().right);
}

void NumberField::SetValue(int32_t value) {
  Entry().SetValue(value);
  Show();
}

void NumberField::OnKey(char16_t character) {
  EditControl::OnKey(character);
  Show();
}

void NumberField::OnGainFocus() {
  EditControl::OnGainFocus();
  ShowIn(kWhiteInk, kBlackInk);
}

void NumberField::OnLoseFocus() {
  EditControl::OnLoseFocus();
  ShowIn(kBlackInk, kWhiteInk);
}

void NumberField::Show() { label_.SetText(Entry().Text() + suffix_); }

void NumberField::ShowIn(Ink ink, Ink paper) {
  label_.SetTextColor(ink);
  label_.SetBackColor(paper);
  Show();
}

}  // namespace qor
