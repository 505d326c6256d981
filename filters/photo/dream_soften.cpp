// Dream Soften: a soft-focus attachment. Highlights bloom into their surroundings, while contours stay.

#include "filters/filter.h"
#include "filters/photo/grainy_blur.h"

namespace qor {
namespace {

struct Params {
  int32_t strength = 35;  // In 80ths.
};

constexpr double kBloomRadius = 15;
constexpr int32_t kGrainAmount = 10;

// Follows the blur most of the way where that is lighter, and a third of the way where it is darker.
constexpr int32_t SoftFocus(uint32_t sharp, uint32_t blurred) {
  return static_cast<int32_t>(((sharp + 2 * blurred) / 3 + std::max(sharp, blurred)) / 2);
}

void SetDreamSoftenDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderDreamSoften(PluginGlobals& globals, ParameterBlock& block) {
  const Mixer<80> mix(ParamsOf<Params>(block).strength);
  RenderPixelsWithGrainyBlur(globals, block, kBloomRadius, kGrainAmount,
                             [&](Rgb in, Rgb blurred) { return mix(in, PerChannel(SoftFocus, in, blurred)); });
}

void BuildDreamSoftenDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(globals, block,
              {SliderRow{.y = 275, .label = "Stärke", .count = 100, .suffix = " %", .value = &p.strength}});
}

}  // namespace

extern const Filter kDreamSoften{SetDreamSoftenDefaults, RenderDreamSoften, BuildDreamSoftenDialog,
                                 FixedReach<BlurReach(kBloomRadius)>};

}  // namespace qor
