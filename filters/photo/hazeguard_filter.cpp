// Hazeguard Filter: the ultraviolet filter of outdoor photography. Warmer, livelier, and a little crisper.

#include "filters/filter.h"
#include "filters/photo/haze_correction.h"
#include "shell/image/batch_loop.h"

namespace qor {
namespace {

struct Params {
  int32_t strength = 50;
};

// Serves both the blur in the render and the reach declared in `kHazeguardFilter`, so the two
// cannot drift apart.
constexpr double kDetailRadius = 2;

void SetHazeguardFilterDefaults(PluginGlobals& globals, ParameterBlock& block) {
  SetDefaults(globals, block, Params{});
}

void RenderHazeguardFilter(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  RenderBatchesWithBlur(globals, block, kDetailRadius, [=](const RgbBatch& in, const RgbBatch& blurred) {
    // A seventh of the difference from the blur is added before the contrast, which therefore
    // enlarges it too: a pixel 70 above its surroundings gains 10, and 108 % makes that 10.8.
    const RgbBatch detail = (in - blurred) / 7;
    // The mean is that of the pixel itself, so without detail a grey of 100 becomes about (113,
    // 100, 96) in the balance, before the contrast.
    return Mix(in, HazeContrast(HazeBalance(in, Mean(in)) + detail), p.strength, 100);
  });
}

void BuildHazeguardFilterDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(globals, block,
              {SliderRow{.y = 275, .label = "Stärke", .count = 200, .suffix = " %", .value = &p.strength}});
}

}  // namespace

extern const Filter kHazeguardFilter{SetHazeguardFilterDefaults, RenderHazeguardFilter, BuildHazeguardFilterDialog,
                                     FixedReach<BlurReach(kDetailRadius)>};

}  // namespace qor
