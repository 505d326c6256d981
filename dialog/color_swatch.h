#pragma once

#include <array>

#include "dialog/panel.h"
#include "dialog/rows.h"

namespace qor {

// The row for a colour. A click on its patch opens the host's colour picker.
class ColorSwatch : public Panel {
 public:
  ColorSwatch(const Control& parent, const SwatchRow& row, const FilterRecord& record, bool& refreshPending);

  void OnPaint() override;
  void OnReload() override { OnPaint(); }

 private:
  void PickColor();

  std::array<int32_t*, 3> bound_;  // Red, green, blue.
  const FilterRecord& record_;
  bool& refreshPending_;
};

}  // namespace qor
