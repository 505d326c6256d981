// The loop over pixels for kernels that take a batch at a time.
#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "shell/image/batch.h"
#include "shell/image/packed_rows.h"
#include "shell/image/renderer.h"

namespace qor {
namespace detail {

// Two packed pixels travel in eight bytes, so loading and storing touch two bytes beyond the batch.
inline constexpr int32_t kBatchOverhang = 2;

inline RgbBatch LoadBatch(const uint8_t* packed) {
  const __m128i even = _mm_set1_epi64x(0xFFFFFFFF);  // The first pixel of each pair.
  const auto channel = [&](int index) {
    return Batch::FromIntegers([&](int i) {
      const __m128i pairs = _mm_unpacklo_epi64(_mm_loadu_si64(packed + 12 * i), _mm_loadu_si64(packed + 12 * i + 6));
      const __m128i pixels = (pairs & even) | (_mm_slli_epi64(pairs, 8) & ~even);
      return _mm_srli_epi32(pixels, 8 * index) & _mm_set1_epi32(255);
    });
  };
  return {channel(0), channel(1), channel(2)};
}

// From rrrr bbbb gggg 0000, by way of rgrgrgrg b0b0b0b0, to four times rgb0; then each pair closes its gap.
inline void StoreClampedBatch(const RgbBatch& batch, uint8_t* packed) {
  const __m128i even = _mm_set1_epi64x(0xFFFFFFFF);
  for (int i = 0; i < Batch::kVectors; ++i) {
    const __m128i planes = _mm_packus_epi16(_mm_packs_epi32(batch.r.Integers(i), batch.b.Integers(i)),
                                            _mm_packs_epi32(batch.g.Integers(i), _mm_setzero_si128()));
    const __m128i halves = _mm_unpacklo_epi8(planes, _mm_srli_si128(planes, 8));
    const __m128i pixels = _mm_unpacklo_epi16(halves, _mm_srli_si128(halves, 8));
    const __m128i pairs = (pixels & even) | _mm_srli_epi64(pixels & ~even, 8);
    _mm_storeu_si64(packed + 12 * i, pairs);
    _mm_storeu_si64(packed + 12 * i + 6, _mm_srli_si128(pairs, 8));
  }
}

// A packed copy of one run of a source.
class BatchReader {
 public:
  explicit BatchReader(const ImageRegion& region) : region_(region) {}

  void Fetch(Point at, int32_t count) { CopyRgb(packed_, 3, region_.PixelAt(at), region_.colBytes, count); }
  RgbBatch From(int32_t first) const { return LoadBatch(packed_ + 3 * first); }

 private:
  const ImageRegion& region_;
  uint8_t packed_[3 * kRunLength + kBatchOverhang] = {};
};

template <class Kernel, class... Readers>
[[gnu::flatten]] void ComputeBatches(const ImageRegion& destination, Kernel kernel, Readers&&... sources) {
  static_assert(kRunLength % Batch::kSize == 0);
  const Rect area = destination.activeRect;
  const int32_t rate = destination.rate;
  const Batch steps =
      rate * Batch::FromIntegers([](int i) { return _mm_setr_epi32(4 * i, 4 * i + 1, 4 * i + 2, 4 * i + 3); });
  uint8_t out[3 * kRunLength + kBatchOverhang];
  for (Point at = area.TopLeft(); at.y < area.bottom; at.y += rate) {
    for (at.x = area.left; at.x < area.right; at.x += kRunLength * rate) {
      const int32_t count = std::min(kRunLength, (area.right - at.x) / rate);
      (sources.Fetch(at, count), ...);
      for (int32_t i = 0; i < count; i += Batch::kSize) {
        if constexpr (std::is_invocable_v<Kernel&, decltype(sources.From(i))...>) {
          StoreClampedBatch(kernel(sources.From(i)...), out + 3 * i);
        } else {
          StoreClampedBatch(kernel(PointBatch{at.x + i * rate + steps, at.y}, sources.From(i)...), out + 3 * i);
        }
      }
      CopyRgb(destination.PixelAt(at), destination.colBytes, out, 3, count);
    }
  }
}

}  // namespace detail

// As `ForEachPixel`, for a kernel that takes one `RgbBatch` per source, after the `PointBatch` if it wants that. The
// last batch of a row is filled up with stale pixels, whose results are dropped.
template <class Kernel>
void ForEachBatch(const ImageRegion& source, const ImageRegion& destination, Kernel kernel) {
  detail::ComputeBatches(destination, kernel, detail::BatchReader(source));
}

template <class Kernel>
void ForEachBatch(const ImageRegion& first, const ImageRegion& second, const ImageRegion& destination, Kernel kernel) {
  detail::ComputeBatches(destination, kernel, detail::BatchReader(first), detail::BatchReader(second));
}

template <class Kernel>
void RenderBatches(PluginGlobals& globals, ParameterBlock& block, Kernel kernel) {
  RenderRegions(globals, block, 0, [&](const ImageRegion& source, const ImageRegion& destination) {
    ForEachBatch(source, destination, kernel);
  });
}

template <class Kernel>
void RenderBatchesWithBlur(PluginGlobals& globals, ParameterBlock& block, double blurRadius, Kernel kernel) {
  RenderRegions(globals, block, BlurReach(blurRadius), [&](const ImageRegion& source, const ImageRegion& destination) {
    ForEachBatch(source, BlurredCopy(globals, source, blurRadius), destination, kernel);
  });
}

}  // namespace qor
