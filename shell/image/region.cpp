/*
 * Creates regions, narrows or widens their rectangles, and copies pixels between them. Rectangles
 * stay in image pixels throughout and are divided by the rate only where memory is addressed or
 * measured. Grown and cropped regions are views of the same pixels, so they are valid only as long
 * as the original's memory.
 */
#include "shell/image/region.h"

#include <cstring>

#include "shell/image/packed_rows.h"
#include "shell/records.h"

namespace qor {

OwnedRegion CreateRegion(const PluginGlobals& globals, const Rect& rect, int32_t rate, ImageMode mode,
                         int32_t colBytes) {
  // Rows are stored without padding: 200 image pixels at rate 2 with 3 bytes each take 300 bytes.
  const int32_t rowBytes = rect.Width() / rate * colBytes;
  HostBuffer buffer(globals.filterRecord->handleProcs, static_cast<size_t>(rect.Height() / rate) * rowBytes);
  const ImageRegion view{rect, rect, rate, mode, buffer.Data(), colBytes, rowBytes};
  return {view, std::move(buffer)};
}

ImageRegion GrowActiveRect(ImageRegion region, int32_t dx, int32_t dy) {
  // Rounds up to whole stored pixels, which keeps the edges on the region's grid: at rate 4, a
  // distance of 5 becomes 8 and 0 stays 0.
  const auto wholePixels = [&](int32_t distance) { return (distance + region.rate - 1) / region.rate * region.rate; };
  region.activeRect = Intersection(GrowRect(region.activeRect, wholePixels(dx), wholePixels(dy)), region.rect);
  return region;
}

ImageRegion CropRegion(const ImageRegion& region, int32_t margin) {
  ImageRegion cropped = region;
  cropped.rect = GrowActiveRect(region, margin, margin).activeRect;
  // The address must come from the uncropped region, because `base` still belongs to its corner
  // and not to the new one.
  cropped.base = region.PixelAt(cropped.rect.TopLeft());
  return cropped;
}

void CopyColors(const ImageRegion& source, const ImageRegion& destination) {
  const Rect area = destination.activeRect;
  // With one base the colours are already in place.
  if (source.base == destination.base || area.Empty()) return;
  for (Point at = area.TopLeft(); at.y < area.bottom; at.y += source.rate) {
    CopyRgb(destination.PixelAt(at), destination.colBytes, source.PixelAt(at), source.colBytes,
            area.Width() / source.rate);
  }
}

void CopyRegionRect(const ImageRegion& destination, Point at, const ImageRegion& source, const Rect& area) {
  const Rect stored = source.Stored(area);
  uint8_t* const target = destination.PixelAt(at);
  for (int32_t row = 0; row < stored.Height(); ++row) {
    // Source and destination may be the same pixels, which memmove allows and memcpy does not.
    std::memmove(target + ptrdiff_t{row} * destination.rowBytes, source.StoredPixel(stored.left, stored.top + row),
                 static_cast<size_t>(stored.Width()) * source.colBytes);
  }
}

}  // namespace qor
