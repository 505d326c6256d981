// Warm Glow (quick): Warm Glow with two sliders. A boost of the greens is its prefilter, and its light is additive.

#include "filters/filter.h"
#include "filters/photo/glow.h"
#include "shell/image/channel_boost.h"

namespace qor {
namespace {

struct Params {
  int32_t lightStrength = 60;
  int32_t ccrEffect = 50;
};

constexpr int32_t kGlowRadius = 15;
constexpr int32_t kReach = BlurReach(kGlowRadius);
constexpr ChannelBoostParams kGreenBoost{.boostChannel = 1, .boostAmount = 50};

void SetWarmGlowQuickDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderWarmGlowQuick(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  RenderRegions(globals, block, kReach, [&](const ImageRegion& source, const ImageRegion& destination) {
    // The boost covers all that the glow reads, so that where a tile ends does not matter.
    OwnedRegion base = CreateRegion(globals, CropRegion(source, kReach).rect, source.rate);
    BoostChannelExcess(kGreenBoost, source, base);
    base.activeRect = source.activeRect;
    AddGlow(p.lightStrength, base, BlurredCopy(globals, base, kGlowRadius), destination);
    ReduceColdColors(p.ccrEffect, destination);
  });
}

void BuildWarmGlowQuickDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(
      globals, block,
      {
          SliderRow{
              .y = 275, .label = "Lichtstärke", .count = 300, .step = 3, .suffix = " %", .value = &p.lightStrength},
          SliderRow{.y = 245, .label = "CCR Effekt", .count = 100, .suffix = " %", .value = &p.ccrEffect},
      });
}

}  // namespace

extern const Filter kWarmGlowQuick{SetWarmGlowQuickDefaults, RenderWarmGlowQuick, BuildWarmGlowQuickDialog,
                                   FixedReach<kReach>};

}  // namespace qor
