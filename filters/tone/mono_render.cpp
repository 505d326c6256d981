// Mono Render: black and white, as if taken through a coloured filter.

#include <algorithm>
#include <cstdlib>

#include "filters/filter.h"
#include "shell/image/channel_tables.h"

namespace qor {
namespace {

struct Params {
  int32_t spectrum = 100;  // The filter's hue, on a scale that does not wrap around.
  int32_t filterStrength = 50;
  int32_t brightness = 100;
};

// How much of each channel the filter lets through, in 360ths.
Rgb SpectrumWeights(int64_t spectrum) {
  constexpr Rgb kPeaks{50, 180, 310};
  return PerChannel([=](int32_t peak) { return std::max(0, Saturate(3 * (120 - std::abs(spectrum - peak)))); }, kPeaks);
}

void SetMonoRenderDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderMonoRender(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  const auto passed = TabulateChannels<0, 255>([](int32_t level, int32_t weight) { return weight * level / 360; },
                                               SpectrumWeights(p.spectrum));
  const Mixer<100> mix(p.filterStrength);
  const auto expose = Tabulate<256>([&](int64_t grey) { return grey * p.brightness / 100; });

  RenderPixels(globals, block, [&](Rgb in) { return expose[Clamp(mix(Luminance(in), Sum(passed[in])))]; });
}

void BuildMonoRenderDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(
      globals, block,
      {
          SliderRow{.y = 215, .label = "Helligkeit", .count = 200, .suffix = " %", .value = &p.brightness},
          SliderRow{.y = 245, .label = "Filterstärke", .count = 200, .suffix = " %", .value = &p.filterStrength},
          SliderRow{.y = 275, .label = "Spektrum", .count = 360, .suffix = "°", .value = &p.spectrum},
      });
}

}  // namespace

extern const Filter kMonoRender{SetMonoRenderDefaults, RenderMonoRender, BuildMonoRenderDialog};

}  // namespace qor
