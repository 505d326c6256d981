// Dim Core and Bright Core: an elliptical vignette that sets the middle of the filter rectangle off from its rim.

#include <algorithm>

#include "filters/filter.h"
#include "filters/radial_ramp.h"
#include "filters/tone/tone_transfer.h"
#include "shell/image/batch_loop.h"

namespace qor {
namespace {

struct Params {
  int32_t middleSize = 50;
  int32_t opacity = 15;
  int32_t distortion = 50;  // 50 is a circle; more makes it wider than tall.
};

enum class Core { Dim, Bright };

RadialRamp MakeVignette(const Rect& area, const Params& p) {
  // The mean of the two sides, kept at 1 or more because the next line divides by it.
  const int64_t size = std::max(1, (area.Height() + area.Width()) / 2);
  // Falls as the middle grows. A 1000 x 600 area has a size of 800, so a `middleSize` of 50 gives
  // 200 * 51 / 800 = 12, and 100 gives 0.
  const int64_t centerLevel = 200 * (101 - int64_t{p.middleSize}) / size;
  return {
      .center = area.Center(),
      .horizontalWeight = 200.0 - p.distortion,
      .verticalWeight = 100.0 + p.distortion,
      .size = static_cast<double>(size),
      .centerLevel = static_cast<double>(centerLevel),
  };
}

// Negative inside the ellipse on which the level is 128, positive outside.
Batch VignetteShift(const Batch& level, int32_t opacity) {
  // At an opacity of 15, level 128 gives 128 * 60 / 256 - 30 = 0, level 255 about 22 and level 0
  // about -23. An opacity of 0 gives 0 everywhere.
  return ((level - 128) * opacity / 20 + 128) * 60 / 256 - 30;
}

void SetDimBrightCoreDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

template <Core kCore>
void RenderCore(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  // Measured on the whole filter rectangle, so the ellipse does not depend on how the pixels are
  // split into batches.
  const RadialRamp vignette = MakeVignette(ToRect(globals.filterRecord->filterRect), p);

  RenderBatches(globals, block, [=](const PointBatch& at, const RgbBatch& in) {
    const Batch shift = VignetteShift(RadialLevelAt(vignette, at), p.opacity);
    // The added 1 keeps the luminance of a black pixel above 0. The target is built from the same
    // value, so a shift of 0 still asks for no change, short of the clamp.
    const Batch luminance = Mean(in) + 1;
    // Since the shift is negative in the middle, adding it darkens the core and subtracting it
    // brightens the core; the rim goes the other way.
    const Batch target = Clamp(kCore == Core::Dim ? luminance + shift : luminance - shift);
    return ToneTransfer(in, luminance, target, 3);
  });
}

void BuildDimBrightCoreDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(globals, block,
              {
                  SliderRow{.y = 215, .label = "Verzerren", .count = 100, .suffix = " %", .value = &p.distortion},
                  SliderRow{.y = 245, .label = "Deckkraft", .count = 75, .suffix = " %", .value = &p.opacity},
                  SliderRow{.y = 275, .label = "Größe der Mitte", .count = 100, .suffix = " %", .value = &p.middleSize},
              });
}

}  // namespace

extern const Filter kDimCore{SetDimBrightCoreDefaults, RenderCore<Core::Dim>, BuildDimBrightCoreDialog};
extern const Filter kBrightCore{SetDimBrightCoreDefaults, RenderCore<Core::Bright>, BuildDimBrightCoreDialog};

}  // namespace qor
