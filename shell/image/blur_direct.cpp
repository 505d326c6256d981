// The blur for small radii: an integer Gaussian kernel along the rows, then down the columns.

#include <emmintrin.h>

#include <array>
#include <cmath>

#include "shell/image/blur.h"
#include "shell/image/packed_rows.h"
#include "shell/records.h"

namespace qor {
namespace {

constexpr int32_t kVectorBytes = 16;

struct Kernel {
  std::array<int16_t, kWidestKernelReach + 2> weights{};  // By distance in stored pixels; 0 beyond the reach.
  int32_t reach = 0;
  int32_t total = 0;
};

Kernel MakeKernel(double variance, int32_t rate) {
  Kernel kernel;
  for (int32_t tap = 0; tap <= kWidestKernelReach; ++tap) {
    const double distance = tap * rate;
    const auto weight = static_cast<int16_t>(255 * std::exp(-distance * distance / (2 * variance)));
    if (weight == 0) break;
    kernel.weights[tap] = weight;
    kernel.reach = tap;
    kernel.total += tap == 0 ? weight : 2 * weight;
  }
  return kernel;
}

// Sixteen 16-bit numbers.
struct Words {
  __m128i low, high;
};

Words LoadWords(const uint8_t* bytes) {
  const __m128i packed = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  return {_mm_unpacklo_epi8(packed, _mm_setzero_si128()), _mm_unpackhi_epi8(packed, _mm_setzero_si128())};
}

// out[i] = the sum of weight(|tap|) * in[i + tap * step], divided by the total weight. `size` is in whole vectors.
template <int32_t kReach>
void Convolve(const Kernel& kernel, const uint8_t* in, ptrdiff_t step, uint8_t* out, int32_t size) {
  __m128i weightPairs[kReach / 2 + 1];
  for (int32_t tap = 0; tap <= kReach; tap += 2) {
    weightPairs[tap / 2] = _mm_set1_epi32(kernel.weights[tap] | kernel.weights[tap + 1] << 16);
  }
  // A quotient that is not whole stays 1 / total below the next whole number, which is far more than a float's error
  // and than the nudge that keeps a whole quotient from falling short.
  const __m128 reciprocal = _mm_set1_ps((1 + 0x1p-20F) / static_cast<float>(kernel.total));
  const auto divided = [&](__m128i sums) { return _mm_cvttps_epi32(_mm_mul_ps(_mm_cvtepi32_ps(sums), reciprocal)); };

  for (const uint8_t* end = in + size; in < end; in += kVectorBytes, out += kVectorBytes) {
    const auto bothSides = [&](int32_t tap) -> Words {
      if (tap > kReach) return {_mm_setzero_si128(), _mm_setzero_si128()};
      if (tap == 0) return LoadWords(in);
      const Words before = LoadWords(in - tap * step);
      const Words after = LoadWords(in + tap * step);
      return {_mm_add_epi16(before.low, after.low), _mm_add_epi16(before.high, after.high)};
    };

    __m128i sums[4] = {};
#pragma GCC unroll 4
    for (int32_t tap = 0; tap <= kReach; tap += 2) {
      const Words a = bothSides(tap);
      const Words b = bothSides(tap + 1);
      const auto add = [&](__m128i& sum, __m128i pairs) {
        sum = _mm_add_epi32(sum, _mm_madd_epi16(pairs, weightPairs[tap / 2]));
      };
      add(sums[0], _mm_unpacklo_epi16(a.low, b.low));
      add(sums[1], _mm_unpackhi_epi16(a.low, b.low));
      add(sums[2], _mm_unpacklo_epi16(a.high, b.high));
      add(sums[3], _mm_unpackhi_epi16(a.high, b.high));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_packus_epi16(_mm_packs_epi32(divided(sums[0]), divided(sums[1])),
                                      _mm_packs_epi32(divided(sums[2]), divided(sums[3]))));
  }
}

constexpr std::array kConvolveByReach = {Convolve<0>, Convolve<1>, Convolve<2>, Convolve<3>,
                                         Convolve<4>, Convolve<5>, Convolve<6>};
static_assert(kConvolveByReach.size() == kWidestKernelReach + 1);

}  // namespace

void GaussianBlurDirect(double variance, const ImageRegion& source, const ImageRegion& destination,
                        const PluginGlobals& globals) {
  const Kernel kernel = MakeKernel(variance, source.rate);
  const auto convolve = kConvolveByReach[kernel.reach];
  const Rect area = source.activeRect;
  const int32_t columns = area.Width() / source.rate;
  const int32_t rows = area.Height() / source.rate;

  // One line for the row at hand with its context, then the horizontal result for the area and the rows around it.
  const int32_t stride = (3 * columns + kVectorBytes - 1) / kVectorBytes * kVectorBytes;
  const int32_t lineSize = stride + 2 * 3 * kernel.reach;
  const HostBuffer scratch(globals.filterRecord->handleProcs, lineSize + stride * (rows + 2 * kernel.reach));
  uint8_t* const line = scratch.Data();
  const auto across = [&](int32_t row) { return line + lineSize + ptrdiff_t{stride} * (row + kernel.reach); };

  const int32_t context = kernel.reach * source.rate;
  PixelCursor cursor = CursorAt(area.left - context, area.top - context, source);
  for (int32_t row = -kernel.reach; row < rows + kernel.reach; ++row, StepDown(cursor)) {
    ReadPackedRow(cursor, columns + 2 * kernel.reach, line);
    convolve(kernel, line + 3 * kernel.reach, 3, across(row), stride);
  }

  for (int32_t row = 0; row < rows; ++row) {
    convolve(kernel, across(row), stride, line, stride);
    CopyRgb(destination.PixelAt({area.left, area.top + row * source.rate}), destination.colBytes, line, 3, columns);
  }
}

}  // namespace qor
