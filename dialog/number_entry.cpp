/*
 * Edits a fixed-point number key by key and reports usable new values. `value_` is the number
 * being typed, `reportedValue_` the last one the owner knows, and `digitPlace_` says what the next
 * digit adds.
 */
#include "dialog/number_entry.h"

#include <algorithm>

#include "shell/format.h"

namespace qor {

std::string NumberEntry::Text() const {
  return value_ % scale_ == 0 ? Format("%d", value_ / scale_) : Format("%.1f", static_cast<double>(value_) / scale_);
}

void NumberEntry::SetValue(int32_t value) {
  reportedValue_ = value;
  if (std::exchange(value_, value) == value) return;  // The echo of our own report must not disturb the typing.
  digitPlace_ = scale_;
  while (value_ % digitPlace_ != 0) digitPlace_ /= 10;
}

void NumberEntry::Restart() {
  value_ = 0;
  digitPlace_ = scale_;
}

void NumberEntry::Key(char16_t character) {
  const int32_t old = value_;
  if ('0' <= character && character <= '9') AppendDigit(character - '0');
  if (character == kBackspaceKey) DropDigit();
  if (character == '-') value_ = -value_;
  if (character == '.' && scale_ > 1 && digitPlace_ == scale_) digitPlace_ /= 10;

  // Backspace and minus can lead out of the range. Such a value stays unreported, and `Commit`
  // takes it back.
  if (value_ == old || value_ == 0 || !InRange(value_)) return;
  reportedValue_ = value_;
  onChange_(value_);
}

void NumberEntry::Commit() {
  if (value_ == reportedValue_) return;
  SetValue(reportedValue_);
  onChange_(value_);
}

void NumberEntry::AppendDigit(int32_t digit) {
  const bool beforePoint = digitPlace_ == scale_;
  // At scale 10, typing 2 gives 20, the point lowers `digitPlace_` to 1, and 5 then gives 25,
  // shown as 2.5.
  const int32_t longer = (beforePoint ? value_ * 10 : value_) + digit * digitPlace_;
  if (!InRange(longer)) return;
  value_ = longer;
  if (!beforePoint) digitPlace_ /= 10;
}

void NumberEntry::DropDigit() {
  if (digitPlace_ == scale_) {
    // At scale 10, 23 is held as 230 and becomes 20, shown as 2.
    value_ = value_ / scale_ / 10 * scale_;
  } else {
    digitPlace_ = std::max(digitPlace_, 1) * 10;
    value_ = value_ / digitPlace_ * digitPlace_;
  }
}

}  // namespace qor
