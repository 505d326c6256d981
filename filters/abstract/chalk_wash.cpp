// Chalk Wash: pale and powdery. Light dusts over into the dark beside it, and the colours lose half their strength.

#include "filters/filter.h"

namespace qor {
namespace {

struct Params {
  int32_t brightness = 25;
  int32_t contrast = 30;
  int32_t aperture = 10;  // The blur's diameter.
};

// Only a lighter blur has an effect, and it moves the level halfway: 100 beside a blur of 180
// becomes 140, while 100 beside a blur of 40 stays 100.
constexpr int32_t Dusted(int32_t level, int32_t blurred) { return (level + std::max(level, blurred)) >> 1; }

// Serves both the rendering and the reach in `kChalkWash`, so the two cannot drift apart.
int32_t BlurRadius(const Params& p) { return p.aperture >> 1; }

void SetChalkWashDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderChalkWash(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  // Contrast scales from black, then brightness is added: with the defaults, 100 becomes 130 + 25
  // = 155.
  const auto brightened =
      Tabulate<256>([&](int64_t level) { return level * (int64_t{p.contrast} + 100) / 100 + p.brightness; });
  RenderPixelsWithBlur(globals, block, BlurRadius(p), [&](Rgb in, Rgb blurred) {
    const Rgb dusted = PerChannel(Dusted, in, blurred);
    // Averaging with the luminance halves each channel's distance from grey. It comes before the
    // table, so the index is still an average of two levels.
    return brightened[(dusted + Luminance(dusted)) >> 1];
  });
}

void BuildChalkWashDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(globals, block,
              {
                  SliderRow{.y = 215, .label = "Blende", .count = 27, .suffix = " mm", .value = &p.aperture},
                  SliderRow{.y = 245, .label = "Kontrast", .count = 100, .suffix = " %", .value = &p.contrast},
                  SliderRow{.y = 275, .label = "Helligkeit", .count = 100, .suffix = " %", .value = &p.brightness},
              });
}

}  // namespace

extern const Filter kChalkWash{SetChalkWashDefaults, RenderChalkWash, BuildChalkWashDialog,
                               BlurReachOf<Params, BlurRadius>};

}  // namespace qor
