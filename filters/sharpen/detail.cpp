#include "filters/sharpen/detail.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "filters/sharpen/truncate.h"
#include "shell/image/mode_conversion.h"
#include "shell/image/rgb.h"
#include "shell/tiling.h"

namespace qor {
namespace {

constexpr int32_t kPixelsPerSteepPair = 1050;
constexpr int32_t kLeastDetail = 5;
constexpr double kCmykDetailFactor = 1.3;  // Plates show flatter edges than the RGB image they were made from.

// While it lives, CMYK is measured on its plates whatever the acceleration.
class PrescanScope {
 public:
  explicit PrescanScope(PluginGlobals& globals) : globals_(globals) { globals_.prescanActive = true; }
  PrescanScope(const PrescanScope&) = delete;
  ~PrescanScope() { globals_.prescanActive = false; }

 private:
  PluginGlobals& globals_;
};

// Counts each pixel with its right-hand neighbour in the same tile.
void CountPairs(const ImageRegion& rgb, GradientHistogram& histogram) {
  const auto brightness = [](const uint8_t* pixel) { return Sum({pixel[0], pixel[1], pixel[2]}); };
  const Rect area = rgb.activeRect;
  const ptrdiff_t colBytes = rgb.colBytes;
  for (int32_t y = area.top; y < area.bottom; ++y) {
    const uint8_t* pixel = rgb.PixelAt({area.left, y});
    int32_t left = brightness(pixel);
    for (int32_t x = area.left + 1; x < area.right; ++x) {
      pixel += colBytes;
      const int32_t right = brightness(pixel);
      ++histogram[static_cast<uint32_t>(std::abs(left - right)) / 3];
      left = right;
    }
  }
}

void AccumulateGradientHistogram(PluginGlobals& globals, SharpenParams& p, const ImageRegion& tile) {
  if (std::exchange(p.analysisReset, false)) p.gradientHistogram = {};
  if (tile.mode == ImageMode::Rgb) return CountPairs(tile, p.gradientHistogram);
  const PrescanScope scope(globals);
  CountPairs(ConvertRegionToMode(ImageMode::Rgb, globals, tile), p.gradientHistogram);
}

// The greatest difference that `pairs` pairs exceed, or -1. Pure black beside pure white never counts.
int32_t DifferenceExceededBy(int32_t pairs, const GradientHistogram& histogram) {
  int32_t difference = 254;
  for (int32_t counted = 0; counted < pairs && difference >= 0; --difference) counted += histogram[difference];
  return difference;
}

}  // namespace

void RunInputsensePrescan(PluginGlobals& globals, ParameterBlock& block) {
  FilterRecord& record = *globals.filterRecord;
  const Rect all = ToRect(record.filterRect);
  if (all.Empty() || !record.advanceState) return;

  // The measurement walks tiles of its own, whatever the pass after it needs.
  constexpr TileLayout kMeasured{.tileMargin = 0};
  for (std::optional tile = FirstTile(all, kMeasured); tile; tile = NextTile(all, *tile, kMeasured)) {
    RequestTile(record, tile->rect);
    if (record.advanceState() != kSuccess) continue;
    AccumulateGradientHistogram(globals, ParamsOf<SharpenParams>(block), HostInputRegion(record));
  }
}

int32_t MeasuredDetail(SharpenParams& p, const FilterRecord& record) {
  if (!std::exchange(p.analysisReset, true)) {
    const int32_t steepPairs = record.imageSize.h * record.imageSize.v / kPixelsPerSteepPair;
    p.detailLevel = DifferenceExceededBy(steepPairs, p.gradientHistogram);
  }
  p.detailLevel = std::max(p.detailLevel, kLeastDetail);
  return record.imageMode == ImageMode::Cmyk ? Truncate(p.detailLevel * kCmykDetailFactor) : p.detailLevel;
}

}  // namespace qor
