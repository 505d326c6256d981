#include "dialog/number_entry.h"

namespace qor {

void NumberEntry::Key(char16_t character) {
  const int32_t old = std::exchange(value_, Edited(character));
  if (value_ == old || value_ <= 0 || value_ > maximum_) return;
  reportedValue_ = value_;
  onChange_(value_);
}

void NumberEntry::Commit() {
  if (value_ == reportedValue_) return;
  value_ = reportedValue_;
  onChange_(value_);
}

int32_t NumberEntry::Edited(char16_t character) const {
  if (character == kBackspaceKey) return value_ / 10;
  if (character == '-') return -value_;
  if (character < '0' || character > '9') return value_;
  const int32_t longer = value_ * 10 + (character - '0');
  return 0 <= longer && longer <= maximum_ ? longer : value_;
}

}  // namespace qor
