/*
 * Narrows runs of int32 channels to bytes clamped to 0..255, eight pixels at a time with SSE2 and
 * one by one for the rest. Three-byte pixels are written straight to their place, while wider ones
 * go through a packed buffer on the stack so that their further planes keep their values.
 */
#include "shell/image/pixel_loop.h"

#include <emmintrin.h>

#include "shell/image/packed_rows.h"

namespace qor::detail {
namespace {

void PackClamped(const Rgb* run, int32_t count, uint8_t* packed) {
  static_assert(sizeof(Rgb) == 3 * sizeof(int32_t));
  const auto* wide = reinterpret_cast<const __m128i*>(run);
  const auto words = [&] {
    wide += 2;
    return _mm_packs_epi32(_mm_loadu_si128(wide - 2), _mm_loadu_si128(wide - 1));
  };

  int32_t i = 0;
  // Both packing steps saturate, first to int16 and then to unsigned bytes: 70000 becomes 32767
  // and then 255, and -5 ends as 0.
  for (; i + 8 <= count; i += 8, packed += 24) {
    const __m128i first = words();
    const __m128i second = words();
    const __m128i third = words();
    _mm_storeu_si128(reinterpret_cast<__m128i*>(packed), _mm_packus_epi16(first, second));
    // Only the low eight bytes are stored, so nothing past this group's 24 bytes is touched.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(packed + 16), _mm_packus_epi16(third, third));
  }
  for (; i < count; ++i) {
    for (const int32_t channel : {run[i].r, run[i].g, run[i].b}) *packed++ = static_cast<uint8_t>(Clamp(channel));
  }
}

}  // namespace

void StoreClamped(const Rgb* run, int32_t count, uint8_t* pixels, int32_t colBytes) {
  if (colBytes == 3) return PackClamped(run, count, pixels);
  // Holds one full run, so `count` must not exceed `kRunLength`.
  uint8_t packed[3 * kRunLength];
  PackClamped(run, count, packed);
  CopyRgb(pixels, colBytes, packed, 3, count);
}

}  // namespace qor::detail
