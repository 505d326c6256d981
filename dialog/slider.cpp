/*
 * Turns clicks, drags and typed numbers into an index, all of them through `SetIndex`, which
 * stores it, moves the thumb, shows the value and may notify. Pixel positions are converted with
 * `PixelsPerIndex`, and typed numbers with the inverse of `Shown`. `refreshPending_` is shared
 * with the owner and raised at a release, after typing, or during a right-button drag that changes
 * the value. The thumb is a child that tracks the drag, but the slider itself draws its triangle.
 */
#include "dialog/slider.h"

#include <cmath>

#include "dialog/buttons.h"

namespace qor {
namespace {

constexpr int32_t kLeft = 10;
constexpr int32_t kWidth = 200;
constexpr int32_t kHeight = 30;
constexpr int32_t kTextHeight = 12;
constexpr int32_t kThumbWidth = 15;
constexpr int32_t kHalfThumb = kThumbWidth / 2;
constexpr int32_t kTrackStart = kHalfThumb;
// The track runs between the outermost places of the thumb's middle: 7 to 192, while its left edge
// goes from 0 to 185.
constexpr int32_t kTrackEnd = kWidth - kHalfThumb - 1;
constexpr int32_t kTrackY = 16;
constexpr int32_t kThumbTop = kTrackY + 1;
constexpr int32_t kThumbBottom = kThumbTop + kHalfThumb;
constexpr Ink kThumbMarkInk{230, 230, 0};

// A small count numbers the positions; a large one is the last value of a scale, like the 100 of a percentage.
int32_t PositionCount(int32_t count) { return count < 50 ? count : count + 1; }

}  // namespace

Slider::Slider(const Control& parent, const SliderRow& row, bool& refreshPending, ChangeCallback onChange)
    : SelectorPanel(parent, RectAt(kLeft, row.y, kWidth, kHeight), PositionCount(row.count), row.step, *row.value),
      refreshPending_(refreshPending),
      onChange_(std::move(onChange)),
      offset_(row.offset),
      ticks_(row.ticks) {
  AddThumbAndCaption(row.label);
  const auto onTyped = [this](int32_t typed) {
    // Undoes `Shown`: with a step of 5 and an offset of 10, a typed 3 gives index 5, and
    // `Shown(5)` is 15 / 5 = 3 again.
    SetIndex(typed * Step() - offset_, Notify::Yes);
    refreshPending_ = true;
  };
  field_ = &AddChild<NumberField>(RectAt(kWidth / 2, 0, kTrackEnd - kWidth / 2, kTextHeight),
                                  NumberEntry(Shown(0), Shown(row.count), row.scale, onTyped), row.suffix);
  // Added last to lie beneath the others. It covers the whole slider and would otherwise take the
  // thumb's presses.
  AddTrack();
  // Must follow the creation of the thumb and the field, as `SetIndex` uses both.
  SetIndex(Parameter(), Notify::No);
}

Slider::Slider(const Control& parent, const NamedSliderRow& row, bool& refreshPending)
    : SelectorPanel(parent, RectAt(kLeft, row.y, kWidth, kHeight), static_cast<int32_t>(row.names.size()), 1,
                    *row.value),
      refreshPending_(refreshPending),
      valueNames_(row.names.begin(), row.names.end()) {
  AddThumbAndCaption(row.label);
  nameLabel_ = &AddChild<TextLabel>(RectAt(kWidth / 2, 0, kWidth / 2, kTextHeight));
  nameLabel_->AlignRight(Bounds().left + kTrackEnd);
  AddTrack();
  SetIndex(Parameter(), Notify::No);
}

void Slider::AddThumbAndCaption(std::string_view caption) {
  thumb_ = &AddChild<DragTracker>(RectAt(0, 0, kThumbWidth, kHeight), std::bind_front(&Slider::DragThumb, this));
  AddChild<TextLabel>(RectAt(kTrackStart, 0, kWidth / 2, kTextHeight), caption);
}

void Slider::AddTrack() {
  AddChild<HotArea>(RectAt(0, 0, kWidth, kHeight), std::bind_front(&Slider::ClickTrack, this));
}

bool Slider::SetIndex(int32_t index, Notify notify) {
  const bool changed = Store(index);
  MoveThumb();
  // Runs even when the index is unchanged, so a typed number that was clamped is replaced by the
  // value in force.
  ShowValue();
  if (changed && notify == Notify::Yes && onChange_) onChange_(Value());
  return changed;
}

void Slider::SetRange(int32_t maximum) {
  SetCount(PositionCount(maximum));
  field_->SetRange(Shown(maximum));
  // Clamps the value to the new count and moves the thumb to the new scale. After `SetRange(60)`,
  // a value of 80 with step 1 becomes 60, and the bound parameter with it.
  SetIndex(Value(), Notify::No);
}

void Slider::OnButtonUp(Point at, MouseButton button) {
  Panel::OnButtonUp(at, button);
  refreshPending_ = true;
}

// Needs at least two positions. With 101 of them, an index is 185 / 100 = 1.85 pixels wide.
double Slider::PixelsPerIndex() const { return static_cast<double>(kWidth - kThumbWidth) / (Count() - 1); }

// `x` is where the user would have the thumb's left edge.
bool Slider::SetThumbNear(int32_t x) {
  const auto nearest = static_cast<int32_t>(std::lround((x - Bounds().left) / PixelsPerIndex()));
  // Rounds to the nearest index, then down to a step: 93 pixels at 1.85 each give 50, and with a
  // step of 20 that becomes 40. `Store` clamps what lies beyond the ends.
  return SetIndex(nearest / Step() * Step(), Notify::Yes);
}

void Slider::ClickTrack(Point at) { SetThumbNear(at.x - kHalfThumb); }

void Slider::DragThumb(Point offset, MouseButton button) {
  // The move comes first in the condition, so it happens with either button; the refresh needs a
  // changed value as well as the right one.
  if (SetThumbNear(thumb_->Bounds().left + offset.x) && button == MouseButton::Right) refreshPending_ = true;
}

void Slider::MoveThumb() {
  const int32_t from = thumb_->Bounds().left - Bounds().left;
  const auto to = static_cast<int32_t>(Value() * PixelsPerIndex());
  // Several indices can share a pixel when there are many, and then nothing needs drawing.
  if (to == from) return;

  // The wipe is a pixel taller than the thumb, to take its tip along.
  const Canvas canvas(WindowHandle());
  // Wipes the old place before `Offset` changes the bounds. The wipe cuts into the track, so the
  // track is drawn again before the thumb.
  canvas.FillTriangle(At(from, kThumbBottom), At(from + kHalfThumb, kTrackY), At(from + kThumbWidth, kThumbBottom),
                      kWhiteInk);
  thumb_->Offset(to - from, 0);
  DrawTrack(canvas);
  DrawThumb(canvas);
}

void Slider::ShowValue() { field_ ? field_->SetValue(Shown(Value())) : nameLabel_->SetText(valueNames_[Value()]); }

void Slider::OnPaint() {
  const Canvas canvas(WindowHandle());
  DrawTrack(canvas);
  for (const int32_t x : {kTrackStart, kTrackEnd}) canvas.DrawLine(At(x, kTrackY), At(x, kTrackY - 4));
  DrawThumb(canvas);

  const double tickSpacing = static_cast<float>(PixelsPerIndex());
  for (int32_t index = 0; ticks_ && index < Count(); index += Step()) {
    // Truncates as `MoveThumb` does. At 1.85 pixels per index, index 25 gives 46 + 7 = 53, where
    // the thumb's middle also stands.
    const int32_t x = kTrackStart + static_cast<int32_t>(index * tickSpacing);
    canvas.DrawLine(At(x, kTrackY - 1), At(x, kTrackY - 5));
  }
  Panel::OnPaint();
}

void Slider::DrawTrack(const Canvas& canvas) const {
  canvas.DrawLine(At(kTrackStart, kTrackY), At(kTrackEnd, kTrackY));
}

void Slider::DrawThumb(const Canvas& canvas) const {
  const int32_t left = thumb_->Bounds().left - Bounds().left;
  const int32_t middle = left + kHalfThumb;
  const Point tip = At(middle, kThumbTop);
  const Point markEnd = At(middle, kThumbTop + kThumbWidth / 3);
  canvas.FillTriangle(At(left, kThumbBottom), tip, At(left + kThumbWidth, kThumbBottom), kBlackInk);
  canvas.DrawLine(tip, markEnd);
  // Starts two pixels below the tip, so the line drawn before stays visible above the mark.
  canvas.DrawLine(At(middle, kThumbTop + 2), markEnd, kThumbMarkInk);
}

}  // namespace qor
