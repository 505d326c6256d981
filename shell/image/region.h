#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/geometry.h"
#include "platform/host_interface.h"
#include "shell/host_memory.h"

namespace qor {

struct PluginGlobals;

// A view of interleaved 8-bit pixels, the host's or our own.
//
// Coordinates are image pixels at every rate. A region of rate r stores one pixel for every r × r of the image, and its
// rectangles are whole stored pixels. So one renderer serves both the final pass (rate 1) and the preview (the zoom).
struct ImageRegion {
  Rect rect;        // The area that the pixels cover.
  Rect activeRect;  // The part of it to work on.
  int32_t rate = 1;
  ImageMode mode = ImageMode::Rgb;
  uint8_t* base = nullptr;
  int32_t colBytes = 0;
  int32_t rowBytes = 0;

  // An area in stored pixels, counted from the region's first.
  Rect Stored(const Rect& area) const { return DivideRect(ShiftRect(area, -rect.left, -rect.top), rate); }

  uint8_t* StoredPixel(int32_t column, int32_t row) const {
    return base + ptrdiff_t{row} * rowBytes + ptrdiff_t{column} * colBytes;
  }

  uint8_t* PixelAt(Point p) const { return StoredPixel((p.x - rect.left) / rate, (p.y - rect.top) / rate); }
};

// A region with pixels of its own, locked as long as it lives.
struct OwnedRegion : ImageRegion {
  HostBuffer buffer;
};

// A new region, active all over. Its pixels hold garbage.
OwnedRegion CreateRegion(const PluginGlobals& globals, const Rect& rect, int32_t rate, ImageMode mode = ImageMode::Rgb,
                         int32_t colBytes = 3);

// The same pixels with the active rectangle grown on each side, as far as the region reaches.
ImageRegion GrowActiveRect(ImageRegion region, int32_t dx, int32_t dy);

// The active rectangle and up to `margin` image pixels around it, as a region.
ImageRegion CropRegion(const ImageRegion& region, int32_t margin);

// Copies the colours of an RGB `source` into the active rectangle of `destination`, which may be the same pixels.
void CopyColors(const ImageRegion& source, const ImageRegion& destination);

// Copies `area` of `source` to `at` in `destination`. Both must hold all of it, with the same rate and pixel size.
void CopyRegionRect(const ImageRegion& destination, Point at, const ImageRegion& source, const Rect& area);

}  // namespace qor
