/*
 * Draws one line of text and replaces it by painting the old text white on white, so `text_` must
 * still hold the old string when `SetText` wipes it.
 */
#include "dialog/text_label.h"

namespace qor {

TextLabel::TextLabel(const Control& parent, const Rect& place, std::string_view text)
    : Control(parent, place), text_(text.substr(0, kMaxLength)) {}

void TextLabel::AlignRight(int32_t windowX) {
  anchor_.x = windowX;
  alignment_ = Alignment::Right;
}

void TextLabel::SetText(std::string_view text) {
  Write(kWhiteInk, kWhiteInk);  // Wipes exactly what the old text covers.
  text_ = text.substr(0, kMaxLength);
  OnPaint();
}

void TextLabel::Write(Ink ink, Ink paper) const {
  Canvas(WindowHandle()).WriteText(anchor_, alignment_, text_, font_, ink, paper);
}

}  // namespace qor
