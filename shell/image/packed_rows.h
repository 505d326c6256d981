// Fast loops want rows of packed RGB, while the host's pixels may carry further planes.
#pragma once

#include <cstdint>
#include <cstring>

#include "shell/image/cursor.h"

namespace qor {

// Copies the first three channels of `count` pixels.
inline void CopyRgb(uint8_t* out, int32_t outColBytes, const uint8_t* in, int32_t inColBytes, int32_t count) {
  if (inColBytes == 3 && outColBytes == 3) {
    std::memcpy(out, in, 3 * static_cast<size_t>(count));
    return;
  }
  for (int32_t i = 0; i < count; ++i, in += inColBytes, out += outColBytes) std::memcpy(out, in, 3);
}

// The `count` pixels from the cursor on, with the region's edge pixels repeated beyond it.
inline void ReadPackedRow(PixelCursor cursor, int32_t count, uint8_t* out) {
  const int32_t before = std::min(cursor.clipLeft, count);
  const int32_t inside = std::min(cursor.columnsLeft, count - before);
  const uint8_t* last = cursor.pixel + ptrdiff_t{cursor.colBytes} * (cursor.columnsLeft - 1);
  CopyRgb(out, 3, cursor.pixel, 0, before);
  CopyRgb(out + 3 * before, 3, cursor.pixel, cursor.colBytes, inside);
  CopyRgb(out + 3 * (before + inside), 3, last, 0, count - before - inside);
}

}  // namespace qor
