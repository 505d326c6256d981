// Glint/Ember: warmer or cooler, and more or less colourful, in one step.

#include "filters/filter.h"
#include "shell/image/channel_tables.h"

namespace qor {
namespace {

struct Params {
  int32_t colorTemperature = 100;
  int32_t chromaGain = 100;
};

// 100 is neutral, and 150 gives 7, 1 and -8. The three rates add up to 0, so the cast shifts
// colour rather than brightness.
Rgb Warmth(int64_t colorTemperature) {
  return PerChannel([=](int32_t rate) { return Saturate(rate * (colorTemperature - 100) / 100); }, Rgb(15, 2, -17));
}

void SetGlintEmberDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderGlintEmber(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  // A channel lies at most 170 from the mean: pure red has a mean of 85, and cyan one of 170. The
  // warmth counts twice, once outside the gain, so a gain of 0 still leaves a tinted monochrome
  // image. At the defaults each entry equals its chroma, and the image stays as it is.
  const auto color = TabulateChannels<-170, 170>(
      [&](int64_t chroma, int32_t warmth) { return warmth + (chroma + warmth) * p.chromaGain / 100; },
      Warmth(p.colorTemperature));

  RenderPixels(globals, block, [&](Rgb in) {
    const int32_t mean = Mean(in);
    return mean + color[in - mean];
  });
}

void BuildGlintEmberDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(globals, block,
              {
                  SliderRow{.y = 245, .label = "Brillianz", .count = 200, .suffix = " %", .value = &p.chromaGain},
                  SliderRow{.y = 275, .label = "Wärme", .count = 200, .suffix = " %", .value = &p.colorTemperature},
              });
}

}  // namespace

extern const Filter kGlintEmber{SetGlintEmberDefaults, RenderGlintEmber, BuildGlintEmberDialog};

}  // namespace qor
