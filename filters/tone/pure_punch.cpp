// Pure Punch: contrast and brightness on the luminance alone, so hues stay as they are.

#include "filters/filter.h"

namespace qor {
namespace {

struct Params {
  int32_t brightness = 100;
  int32_t contrast = 100;
};

void SetPurePunchDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderPurePunch(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  // Holds the change in level, not the new level, so that one number can be added to all three
  // channels and their differences stay.
  const auto shift = Tabulate<256>([&](int64_t luminance) {
    // Contrast pivots on 128 and brightness adds whole levels; at 100 and 100 the shift is 0. At
    // contrast 200 and brightness 120, a luminance of 100 goes to 128 - 56 + 20 = 92, a shift of
    // -8.
    const int64_t target = 128 + (luminance - 128) * p.contrast / 100 + p.brightness - 100;
    return target - luminance;
  });
  RenderPixels(globals, block, [&](Rgb in) { return in + shift[Mean(in)]; });
}

void BuildPurePunchDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(globals, block,
              {
                  SliderRow{.y = 245, .label = "Kontrast", .count = 200, .suffix = " %", .value = &p.contrast},
                  SliderRow{.y = 275, .label = "Helligkeit", .count = 200, .suffix = " %", .value = &p.brightness},
              });
}

}  // namespace

extern const Filter kPurePunch{SetPurePunchDefaults, RenderPurePunch, BuildPurePunchDialog};

}  // namespace qor
