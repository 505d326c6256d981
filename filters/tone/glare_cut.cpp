// Glare Cut: the look of a polarising filter. Skies deepen, warm colours glow, and all gains a little bite.

#include <algorithm>
#include <cstdlib>

#include "filters/filter.h"
#include "filters/tone/tone_transfer.h"

namespace qor {
namespace {

struct Params {
  int32_t strength = 50;
  int32_t filterRotation = 90;
};

void SetGlareCutDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderGlareCut(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  static constexpr auto kContrast = Tabulate<256>([](int32_t level) { return 128 + 108 * (level - 128) / 100; });
  static constexpr auto kChroma = Tabulate<-255, 255>([](int32_t chroma) { return 112 * chroma / 100; });
  const Mixer<90> towardRed(90 - std::abs(int64_t{p.filterRotation} - 90));
  const Mixer<100, 300> mix(p.strength);

  RenderPixels(globals, block, [&](Rgb in) {
    const int32_t luminance = Mean(in);
    const int32_t target = Clamp(towardRed(luminance, in.r));
    const int32_t tempered = std::min(target, (target + luminance) / 2);  // Brightening goes only half the way.
    const Rgb toned = kContrast[Clamp(ToneTransfer<2>(in, luminance, tempered))];
    const int32_t mean = Sum(toned) / 3;
    return mix(in, mean + kChroma[toned - mean]);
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
