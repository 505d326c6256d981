// Where things are in the dialog and the help window.
#pragma once

#include "platform/geometry.h"

namespace qor {

inline constexpr Point kOkButton{446, 323};
inline constexpr Point kCancelButton{352, 323};
inline constexpr Point kSaveButton{16, 331};
inline constexpr Point kLoadButton{67, 331};
inline constexpr Point kHelpButton{118, 331};
inline constexpr Point kAccelerationButton{173, 331};
inline constexpr Point kZoomReset{430, 60};
inline constexpr Point kZoomMinus{465, 60};
inline constexpr Point kZoomPlus{480, 60};
inline constexpr Point kZoomLabel{442, 57};
inline constexpr Point kFileLabel{490, 400};
inline constexpr Point kPaneCorner{232, 71};
inline constexpr Point kPaneMiddle{358, 180};
inline constexpr Point kBareSpot{300, 20};

inline constexpr Point kHelpPrevious{390, 330};
inline constexpr Point kHelpClose{418, 330};
inline constexpr Point kHelpNext{440, 330};

constexpr Point InfoLine(int32_t index) { return {28, 361 + 13 * index}; }

// What is drawn in the row at `y`.
constexpr Point ValueOf(int32_t y) { return {202, y}; }  // The end of a slider's number or name.
constexpr Point PictureOf(int32_t y) { return {123, y + 1}; }

// Where to press in it.
constexpr Point TrackOf(int32_t y, int32_t pixels) { return {17 + pixels, y + 17}; }  // From 0 to 185: the thumb's tip.
constexpr Point FieldOf(int32_t y) { return {170, y + 8}; }  // Its number field, picture or colour.

// In a popup, counted from 1.
constexpr Point Item(int32_t id) { return {40, 15 * id - 7}; }

}  // namespace qor
