// Glare Cut: the look of a polarising filter. Skies deepen, warm colours glow, and everything gains a little bite.

#include "filters/filter.h"
#include "filters/tone/tone_transfer.h"
#include "shell/image/batch_loop.h"

namespace qor {
namespace {

struct Params {
  int32_t strength = 50;
  int32_t filterRotation = 90;
};

void SetGlareCutDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderGlareCut(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  // A triangle over the half turn: 0 and 180 give 0, 45 and 135 give 45, and 90 gives the full 90.
  const Batch towardRed = 90 - Abs(Batch(p.filterRotation) - 90);

  RenderBatches(globals, block, [=](const RgbBatch& in) {
    const Batch luminance = Mean(in);
    // The further the filter is turned in, the more red stands in for luminance. Blue skies have
    // little red and darken, while warm colours brighten.
    const Batch target = Clamp(Mix(luminance, in.r, towardRed, 90));
    // From a luminance of 100, a target of 60 stays 60, but a target of 160 becomes 130.
    const Batch tempered = Min(target, (target + luminance) / 2);  // Brightening goes only half the way.
    const RgbBatch toned = Clamp(ToneTransfer(in, luminance, tempered, 2));
    // Contrast around mid-grey: 228 becomes 236. This moves the mean, so the saturation step below
    // measures it anew.
    const RgbBatch crisp = 128 + (toned - 128) * 108 / 100;
    const Batch mean = Mean(crisp);
    const RgbBatch vivid = mean + (crisp - mean) * 112 / 100;
    return Mix(in, vivid, p.strength, 100);
  });
}

void BuildGlareCutDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(
      globals, block,
      {
          SliderRow{.y = 245, .label = "Filter drehen", .count = 180, .suffix = "°", .value = &p.filterRotation},
          SliderRow{.y = 275, .label = "Stärke", .count = 200, .suffix = " %", .value = &p.strength},
      });
}

}  // namespace

extern const Filter kGlareCut{SetGlareCutDefaults, RenderGlareCut, BuildGlareCutDialog};

}  // namespace qor
