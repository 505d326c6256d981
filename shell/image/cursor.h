#pragma once

#include <algorithm>

#include "shell/image/region.h"

namespace qor {

// Walks a region's stored pixels from any point. Outside the region it rests on the nearest edge pixel.
struct PixelCursor {
  uint8_t* pixel;
  int32_t colBytes, rowBytes;
  int32_t columnsLeft, rowsLeft;  // Up to the right and bottom edge, this pixel included.
  int32_t clipLeft, clipAbove;    // Steps to go before the cursor enters the region.
};

inline PixelCursor CursorAt(int32_t x, int32_t y, const ImageRegion& region) {
  const Rect bounds = region.Stored(region.rect);
  const Point wanted{(x - region.rect.left) / region.rate, (y - region.rect.top) / region.rate};
  const Point at = ClampToRect(bounds, wanted);
  return {
      .pixel = region.StoredPixel(at.x, at.y),
      .colBytes = region.colBytes,
      .rowBytes = region.rowBytes,
      .columnsLeft = bounds.right - at.x,
      .rowsLeft = bounds.bottom - at.y,
      .clipLeft = std::max(-wanted.x, 0),
      .clipAbove = std::max(-wanted.y, 0),
  };
}

inline void StepRight(PixelCursor& cursor) {
  if (cursor.clipLeft > 0) {
    --cursor.clipLeft;
  } else if (cursor.columnsLeft > 1) {
    cursor.pixel += cursor.colBytes;
    --cursor.columnsLeft;
  }
}

inline void StepDown(PixelCursor& cursor) {
  if (cursor.clipAbove > 0) {
    --cursor.clipAbove;
  } else if (cursor.rowsLeft > 1) {
    cursor.pixel += cursor.rowBytes;
    --cursor.rowsLeft;
  }
}

}  // namespace qor
