// Poster Burst: a loud poster of the blurred image. The more colourful a place, the brighter; greys turn black.

#include <cstdlib>

#include "filters/filter.h"

namespace qor {
namespace {

struct Params {
  int32_t size = 80;        // The blur, in fifths of a pixel.
  int32_t brightness = 20;  // In 20ths.
  int32_t saturation = 50;  // In 25ths.
};

// Thirteen levels, folded so that the middle tones are the brightest.
constexpr auto kPosterized = Tabulate<256>([](int32_t level) {
  const int32_t step = level / 20 * 20;
  return 2 * std::min(step, 256 - step);
});

void SetPosterBurstDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderPosterBurst(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  const auto light = Tabulate<0, 3 * 255>([&](int64_t colorfulness) { return colorfulness * p.brightness / 20; });
  const auto color = Tabulate<-255, 255>([&](int64_t deviation) { return deviation * p.saturation / 25; });

  const int32_t radius = p.size / 5;
  RenderPixelsWithBlur(globals, block, radius, [&](Rgb, Rgb blurred) {
    const Rgb poster = kPosterized[blurred];
    const Rgb deviation = poster - Luminance(poster);
    return light[std::abs(deviation.r) + std::abs(deviation.g) + std::abs(deviation.b)] + color[deviation];
  });
}

void BuildPosterBurstDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(globals, block,
              {
                  SliderRow{.y = 215, .label = "Sättigung", .count = 300, .suffix = " %", .value = &p.saturation},
                  SliderRow{.y = 245, .label = "Helligkeit", .count = 100, .suffix = " %", .value = &p.brightness},
                  SliderRow{.y = 275, .label = "Größe", .count = 200, .suffix = " %", .value = &p.size},
              });
}

}  // namespace

extern const Filter kPosterBurst{SetPosterBurstDefaults, RenderPosterBurst, BuildPosterBurstDialog};

}  // namespace qor
