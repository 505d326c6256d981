#pragma once

#include <string>
#include <vector>

#include "dialog/drag_controls.h"
#include "dialog/number_field.h"
#include "dialog/rows.h"
#include "dialog/selector_panel.h"

namespace qor {

// The row for a number: a caption, a track with a thumb, and either a number field or the name of the position.
// The parameter follows the thumb at once. The preview follows at the release, or all along with the right button.
class Slider : public SelectorPanel {
 public:
  enum class Notify { No, Yes };

  Slider(const Control& parent, const SliderRow& row, bool& refreshPending, ChangeCallback onChange);
  Slider(const Control& parent, const NamedSliderRow& row, bool& refreshPending);

  // Clamps, stores and shows `index`, and answers whether that is a new value. Only then can the change callback run.
  bool SetIndex(int32_t index, Notify notify);

  // Gives a slider with a number field another `SliderRow::count`. The change callback does not run.
  void SetRange(int32_t maximum);

  void OnPaint() override;
  void OnButtonUp(Point at, MouseButton button) override;
  bool Focusable() const override { return field_; }
  void OnReload() override { SetIndex(Parameter(), Notify::Yes); }

 private:
  void AddThumbAndCaption(std::string_view caption);
  void AddTrack();

  int32_t Shown(int32_t index) const { return (offset_ + index) / Step(); }
  double PixelsPerIndex() const;
  bool SetThumbNear(int32_t x);
  void ClickTrack(Point at);
  void DragThumb(Point offset, MouseButton button);
  void MoveThumb();
  void ShowValue();

  void DrawTrack(const Canvas& canvas) const;
  void DrawThumb(const Canvas& canvas) const;

  bool& refreshPending_;
  ChangeCallback onChange_;
  int32_t offset_ = 0;
  bool ticks_ = true;
  std::vector<std::string> valueNames_;

  DragTracker* thumb_ = nullptr;
  NumberField* field_ = nullptr;
  TextLabel* nameLabel_ = nullptr;
};

}  // namespace qor
