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
constexpr ChannelBoostParams kGreenBoost{.boostChannel = 1, .boostAmount = 50};

void SetWarmGlowQuickDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderWarmGlowQuick(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  const int32_t reach = BlurReach(kGlowRadius);
  RenderRegions(globals, block, reach, [&](const ImageRegion& source, const ImageRegion& destination) {
    OwnedRegion base = CreateRegion(globals, CropRegion(source, reach).rect, source.rate);
    CopyColors(source, base);
    base.activeRect = source.activeRect;

    // The boost ends one radius out. The faint rest of the glow comes from pixels as they are.
    BoostChannelExcess(kGreenBoost, source, GrowActiveRect(base, kGlowRadius, kGlowRadius));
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

extern const Filter kWarmGlowQuick{SetWarmGlowQuickDefaults, RenderWarmGlowQuick, BuildWarmGlowQuickDialog};

}  // namespace qor
