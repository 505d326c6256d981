#pragma once

#include <string>
#include <string_view>

#include "dialog/control.h"

namespace qor {

// One line of text on a white part of the background. It starts, or ends, at a top corner of the label and runs as far
// as it needs; the label's size matters only to the mouse and to updates.
class TextLabel : public Control {
 public:
  static constexpr size_t kMaxLength = 254;

  TextLabel(const Control& parent, const Rect& place, std::string_view text = {});

  // None of these three repaints.
  void AlignRight(int32_t windowX);
  void SetTextColor(Ink ink) { textColor_ = ink; }
  void SetBackColor(Ink ink) { backColor_ = ink; }

  void SetText(std::string_view text);
  void OnPaint() override { Write(textColor_, backColor_); }

 private:
  void Write(Ink ink, Ink paper) const;

  std::string text_;
  GdiObject font_ = CreateLabelFont();
  Point anchor_ = Bounds().TopLeft();
  Alignment alignment_ = Alignment::Left;
  Ink textColor_ = kBlackInk;
  Ink backColor_ = kWhiteInk;
};

}  // namespace qor
