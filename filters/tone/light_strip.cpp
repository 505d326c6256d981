// Light Strip: every pixel gets the same luminance, so that only its colour is left.

#include "filters/filter.h"

namespace qor {
namespace {

struct Params {
  int32_t brightness = 50;
  int32_t saturation = 50;
};

void SetLightStripDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderLightStrip(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  // Turns percent into a level: 50 gives 128.
  const int64_t level = int64_t{p.brightness} * 256 / 100;
  // A channel in 0..255 lies at most 170 from the mean of three, as in 255, 0, 0 with its mean of
  // 85. A saturation of 50 keeps the difference; at 100 and level 128, a chroma of 30 gives 128 +
  // 60 = 188.
  const auto flatten = Tabulate<-170, 170>([&](int64_t chroma) { return level + chroma * p.saturation / 50; });
  // The pixel's own mean drops out here, and one table serves all three channels.
  RenderPixels(globals, block, [&](Rgb in) { return flatten[in - Mean(in)]; });
}

void BuildLightStripDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(globals, block,
              {
                  SliderRow{.y = 245, .label = "Sättigung", .count = 200, .suffix = " %", .value = &p.saturation},
                  SliderRow{.y = 275, .label = "Helligkeit", .count = 100, .suffix = " %", .value = &p.brightness},
              });
}

}  // namespace

extern const Filter kLightStrip{SetLightStripDefaults, RenderLightStrip, BuildLightStripDialog};

}  // namespace qor
