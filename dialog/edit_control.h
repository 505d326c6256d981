#pragma once

#include "dialog/control.h"
#include "dialog/number_entry.h"

namespace qor {

// Takes a typed number while it has the focus. The first key starts a new one, unless it is Backspace, Enter or Escape.
class EditControl : public Control {
 public:
  EditControl(const Control& parent, const Rect& place, NumberEntry entry)
      : Control(parent, place), entry_(std::move(entry)) {}

  bool Focusable() const override { return true; }
  void OnGainFocus() override { restartArmed_ = true; }
  void OnLoseFocus() override { entry_.Commit(); }

  void OnKey(char16_t character) override {
    const bool keepsNumber = character == kBackspaceKey || character == kEnterKey || character == kEscapeKey;
    if (std::exchange(restartArmed_, false) && !keepsNumber) entry_.Restart();
    entry_.Key(character);
  }

 protected:
  NumberEntry& Entry() { return entry_; }

 private:
  NumberEntry entry_;
  bool restartArmed_ = false;
};

}  // namespace qor
