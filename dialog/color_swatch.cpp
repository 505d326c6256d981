/*
 * Draws a labelled colour patch and lets the host's colour picker change the three parameters
 * behind it. A click on the hot area over the patch runs the picker, whose result goes back
 * through the bound pointers. The shared refresh flag is raised on a change, and the patch is
 * redrawn at once.
 */
#include "dialog/color_swatch.h"

#include "dialog/buttons.h"
#include "dialog/text_label.h"

namespace qor {
namespace {

constexpr int32_t kWidth = 186;
constexpr int32_t kLineY = 16;
constexpr int32_t kSwatchWidth = 60;
constexpr int32_t kSwatchHeight = 11;
// The order is top, left, bottom, right: 5, 126, 15, 185.
constexpr Rect kPatch{kLineY - kSwatchHeight, kWidth - kSwatchWidth, kLineY - 1, kWidth - 1};
constexpr Point kFrameCorner{kPatch.left - 2, kPatch.top - 2};

}  // namespace

ColorSwatch::ColorSwatch(const Control& parent, const SwatchRow& row, const FilterRecord& record, bool& refreshPending)
    : Panel(parent, RectAt(17, row.y, kWidth, 30)),
      bound_{row.red, row.green, row.blue},
      record_(record),
      refreshPending_(refreshPending) {
  AddChild<TextLabel>(Rect{}, row.label);
  AddChild<HotArea>(RectAt(kPatch.left + 1, kPatch.top + 1, kSwatchWidth, kSwatchHeight),
                    [this](Point) { PickColor(); });
}

void ColorSwatch::OnPaint() {
  const Canvas canvas(WindowHandle());
  canvas.DrawLine(At(0, kLineY), At(kWidth, kLineY));
  canvas.DrawLine(At(0, kLineY), At(0, kLineY - 6));
  for (const int32_t x : {kFrameCorner.x, kWidth}) canvas.DrawLine(At(x, kLineY), At(x, kFrameCorner.y));
  canvas.DrawLine(At(kFrameCorner.x, kFrameCorner.y), At(kWidth, kFrameCorner.y));

  // Only the low byte is drawn, so a value of 300 would show as 44.
  const auto lowByte = [&](size_t channel) { return static_cast<uint8_t>(*bound_[channel]); };
  canvas.FillRectangle(ShiftRect(kPatch, Bounds().left, Bounds().top), {lowByte(0), lowByte(1), lowByte(2)});
  Panel::OnPaint();
}

void ColorSwatch::PickColor() {
  ColorServicesInfo request{
      .selector = ColorService::ChooseColor, .sourceSpace = ColorSpace::Rgb, .resultSpace = ColorSpace::Rgb};
  for (size_t i = 0; i < bound_.size(); ++i) request.colorComponents[i] = static_cast<int16_t>(*bound_[i]);
  // Without a picker, or on any result but success, the parameters keep their values.
  if (!record_.colorServices || record_.colorServices(&request) != kSuccess) return;

  for (size_t i = 0; i < bound_.size(); ++i) {
    // Picking the same colour again asks for no new preview.
    if (*bound_[i] != request.colorComponents[i]) refreshPending_ = true;
    *bound_[i] = request.colorComponents[i];
  }
  OnPaint();
}

}  // namespace qor
