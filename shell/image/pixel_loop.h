// The one loop over pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "shell/image/region.h"
#include "shell/image/rgb.h"

namespace qor {
namespace detail {

// Kernels fill a short run of wide pixels, which is then clamped and narrowed sixteen channels at a time.
inline constexpr int32_t kRunLength = 256;

void StoreClamped(const Rgb* run, int32_t count, uint8_t* pixels, int32_t colBytes);

struct RowReader {
  const uint8_t* pixel;
  ptrdiff_t colBytes;

  Rgb Next() {
    const Rgb value{pixel[0], pixel[1], pixel[2]};
    pixel += colBytes;
    return value;
  }
};

template <class Kernel, class... Readers>
void ComputeRun(Rgb* run, int32_t count, Point at, int32_t rate, Kernel& kernel, Readers... readers) {
  for (int32_t i = 0; i < count; ++i, at.x += rate) {
    if constexpr (std::is_invocable_v<Kernel&, decltype(readers.Next())...>) {
      run[i] = kernel(readers.Next()...);
    } else {
      run[i] = kernel(at, readers.Next()...);
    }
  }
}

template <class Kernel, class... Regions>
[[gnu::flatten]] void ComputeRegion(const ImageRegion& destination, Kernel kernel, const Regions&... sources) {
  const Rect area = destination.activeRect;
  const int32_t rate = destination.rate;
  Rgb run[kRunLength];
  for (Point at = area.TopLeft(); at.y < area.bottom; at.y += rate) {
    for (at.x = area.left; at.x < area.right; at.x += kRunLength * rate) {
      const int32_t count = std::min(kRunLength, (area.right - at.x) / rate);
      ComputeRun(run, count, at, rate, kernel, RowReader{sources.PixelAt(at), sources.colBytes}...);
      StoreClamped(run, count, destination.PixelAt(at), destination.colBytes);
    }
  }
}

}  // namespace detail

// Sets each pixel in the active rectangle of `destination` to what `kernel` makes of the sources at the same place,
// clamped to 0..255. The kernel takes one `Rgb` per source, after the `Point` in the image if it wants that.
//
// All regions are RGB at one rate, and the sources cover that rectangle. A source may be the destination itself.
template <class Kernel>
void ForEachPixel(const ImageRegion& source, const ImageRegion& destination, Kernel kernel) {
  detail::ComputeRegion(destination, kernel, source);
}

template <class Kernel>
void ForEachPixel(const ImageRegion& first, const ImageRegion& second, const ImageRegion& destination, Kernel kernel) {
  detail::ComputeRegion(destination, kernel, first, second);
}

}  // namespace qor
