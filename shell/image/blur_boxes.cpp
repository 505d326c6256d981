// The blur for large radii: two or three box passes along the rows, then three down the columns.
//
// A running sum is serial along its line, so sixteen lines run side by side. Sixteen columns lie in memory that way
// already; sixteen rows are transposed first. One routine then serves both directions.

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "shell/image/blur.h"
#include "shell/image/packed_rows.h"
#include "shell/records.h"

namespace qor {
namespace {

constexpr int32_t kLanes = 16;

// One step along sixteen lines: a pixel of each, three bytes a pixel. Every byte is blurred on its own.
using Bundle = std::array<uint8_t, 3 * kLanes>;

__m128i Load(const uint8_t* bytes) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)); }
void Store(uint8_t* bytes, __m128i vector) { _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), vector); }

// The mean of a box is trunc(sum * q), where q is 1 / width in single precision. For some widths q falls just short,
// and each pass darkens a flat area by one level. The looks were tuned with that.
float BoxWeight(int32_t width) { return static_cast<float>(1.0 / width); }

// The running sums of a bundle, for any width.
class WideSums {
 public:
  explicit WideSums(int32_t width) : weight_(BoxWeight(width)) {}

  void Slide(const Bundle& entering, const Bundle& leaving) {
    for (size_t i = 0; i < sums_.size(); ++i) sums_[i] += entering[i] - leaving[i];
  }

  void WriteMeans(Bundle& out) const {
    for (size_t i = 0; i < sums_.size(); ++i) out[i] = static_cast<uint8_t>(sums_[i] * weight_);
  }

 private:
  double weight_;
  std::array<int32_t, sizeof(Bundle)> sums_{};
};

// The same in 16 bits. A q that falls short changes only the whole quotients, just as taking 1 from the sum does.
class NarrowSums {
 public:
  // In these widths a 16-bit reciprocal divides every sum exactly.
  static bool Serves(int32_t width) { return width > 1 && width < 128; }

  explicit NarrowSums(int32_t width) {
    const int bits = std::bit_width(static_cast<uint32_t>(width)) - 1;
    shortfall_ = _mm_set1_epi16(static_cast<double>(BoxWeight(width)) * width < 1 ? 1 : 0);
    reciprocal_ = _mm_set1_epi16(static_cast<int16_t>((0x10000 << bits) / width + 1));
    shift_ = _mm_cvtsi32_si128(bits);
  }

  void Slide(const Bundle& entering, const Bundle& leaving) {
    const __m128i zero = _mm_setzero_si128();
    for (size_t i = 0; i < 3; ++i) {
      const __m128i in = Load(&entering[kLanes * i]);
      const __m128i out = Load(&leaving[kLanes * i]);
      low_[i] = _mm_add_epi16(low_[i], _mm_sub_epi16(_mm_unpacklo_epi8(in, zero), _mm_unpacklo_epi8(out, zero)));
      high_[i] = _mm_add_epi16(high_[i], _mm_sub_epi16(_mm_unpackhi_epi8(in, zero), _mm_unpackhi_epi8(out, zero)));
    }
  }

  void WriteMeans(Bundle& out) const {
    for (size_t i = 0; i < 3; ++i) Store(&out[kLanes * i], _mm_packus_epi16(Mean(low_[i]), Mean(high_[i])));
  }

 private:
  __m128i Mean(__m128i sums) const {
    return _mm_srl_epi16(_mm_mulhi_epu16(_mm_subs_epu16(sums, shortfall_), reciprocal_), shift_);
  }

  __m128i shortfall_, reciprocal_, shift_;
  __m128i low_[3] = {};
  __m128i high_[3] = {};
};

// The box passes along one axis, in stored pixels counted from the first that they read.
struct Passes {
  int32_t count;
  int32_t radius;
  int32_t origin;  // Where in the region they begin to read.
  int32_t length;  // How much they read.
  int32_t begin;   // What they must deliver.
  int32_t end;
};

Passes PlanPasses(int32_t count, int32_t radius, int32_t begin, int32_t end, int32_t regionSize) {
  const int32_t origin = std::max(begin - count * radius, 0);
  return {count, radius, origin, std::min(end + count * radius, regionSize) - origin, begin - origin, end - origin};
}

// Box means for the positions from `begin` up to `end`. Positions beyond the line stand for its ends, when read and
// when written: so the last bundle ends up with the mean around `end` - 1, and the next pass reads that.
template <class Sums>
void BoxPass(const Bundle* in, Bundle* out, int32_t length, int32_t radius, int32_t begin, int32_t end) {
  const auto place = [&](int32_t position) { return std::min(std::max(position, 0), length - 1); };
  begin = std::max(begin, 0);

  Sums sums(2 * radius + 1);
  for (int32_t i = begin - radius; i <= begin + radius; ++i) sums.Slide(in[place(i)], Bundle{});
  for (int32_t i = begin; i < end; ++i) {
    sums.WriteMeans(out[place(i)]);
    sums.Slide(in[place(i + radius + 1)], in[place(i - radius)]);
  }
}

// Runs the passes back and forth between two lines, and answers where the wanted part of the result begins.
const Bundle* RunPasses(const Passes& passes, Bundle* line, Bundle* spare) {
  const auto pass = NarrowSums::Serves(2 * passes.radius + 1) ? BoxPass<NarrowSums> : BoxPass<WideSums>;
  for (int32_t later = passes.count - 1; later >= 0; --later) {
    const int32_t margin = later * passes.radius;  // What the later passes need beyond the result.
    pass(line, spare, passes.length, passes.radius, passes.begin - margin, passes.end + margin);
    std::swap(line, spare);
  }
  return line + passes.begin;
}

// Transposes 16 × 16 bytes: four perfect shuffles rotate each byte's 8-bit address by half.
void Transpose(const uint8_t* in, ptrdiff_t inStride, uint8_t* out, ptrdiff_t outStride) {
  __m128i rows[kLanes];
  for (int32_t i = 0; i < kLanes; ++i) rows[i] = Load(in + i * inStride);
#pragma GCC unroll 4
  for (int round = 0; round < 4; ++round) {
    __m128i shuffled[kLanes];
    for (size_t i = 0; i < kLanes / 2; ++i) {
      shuffled[2 * i] = _mm_unpacklo_epi8(rows[i], rows[i + kLanes / 2]);
      shuffled[2 * i + 1] = _mm_unpackhi_epi8(rows[i], rows[i + kLanes / 2]);
    }
    for (int32_t i = 0; i < kLanes; ++i) rows[i] = shuffled[i];
  }
  for (int32_t i = 0; i < kLanes; ++i) Store(out + i * outStride, rows[i]);
}

int32_t WholeLanes(int32_t count) { return (count + kLanes - 1) / kLanes * kLanes; }

}  // namespace

void GaussianBlurBoxes(int32_t whole, double fraction, const ImageRegion& source, const ImageRegion& destination,
                       const PluginGlobals& globals) {
  const int32_t radius = whole / source.rate;
  const Rect bounds = source.Stored(source.rect);
  const Rect area = source.Stored(source.activeRect);
  const Passes across = PlanPasses(fraction < 0.5 ? 2 : kMostBoxPasses, radius, area.left, area.right, bounds.right);
  const Passes down = PlanPasses(kMostBoxPasses, radius, area.top, area.bottom, bounds.bottom);

  // Two lines of bundles, then the horizontal result. All have room for whole transpositions; the slack holds garbage.
  const int32_t lineLength = WholeLanes(std::max(across.length, down.length)) + kLanes;
  const ptrdiff_t stride = 3 * WholeLanes(area.Width());
  const HostBuffer scratch(globals.filterRecord->handleProcs,
                           2 * sizeof(Bundle) * lineLength + stride * WholeLanes(down.length));
  auto* const line = scratch.Data<Bundle>();
  auto* const spare = line + lineLength;
  auto* const halfway = reinterpret_cast<uint8_t*>(spare + lineLength);

  for (int32_t top = 0; top < down.length; top += kLanes) {
    auto* const strip = reinterpret_cast<uint8_t*>(spare);
    const ptrdiff_t stripStride = 3 * WholeLanes(across.length);
    for (int32_t row = 0; row < std::min(kLanes, down.length - top); ++row) {
      const uint8_t* pixels = source.StoredPixel(across.origin, down.origin + top + row);
      CopyRgb(strip + row * stripStride, 3, pixels, source.colBytes, across.length);
    }
    for (ptrdiff_t byte = 0; byte < 3 * across.length; byte += kLanes) {
      Transpose(strip + byte, stripStride, reinterpret_cast<uint8_t*>(line) + byte * kLanes, kLanes);
    }
    const auto* means = reinterpret_cast<const uint8_t*>(RunPasses(across, line, spare));
    for (ptrdiff_t byte = 0; byte < 3 * area.Width(); byte += kLanes) {
      Transpose(means + byte * kLanes, kLanes, halfway + top * stride + byte, stride);
    }
  }

  uint8_t* const target = destination.PixelAt(source.activeRect.TopLeft());
  for (int32_t left = 0; left < area.Width(); left += kLanes) {
    for (int32_t row = 0; row < down.length; ++row) {
      std::memcpy(&line[row], halfway + row * stride + 3 * left, sizeof(Bundle));
    }
    const Bundle* means = RunPasses(down, line, spare);
    for (ptrdiff_t row = 0; row < area.Height(); ++row) {
      CopyRgb(target + row * destination.rowBytes + left * destination.colBytes, destination.colBytes,
              means[row].data(), 3, std::min(kLanes, area.Width() - left));
    }
  }
}

}  // namespace qor
