// Poster Burst: a loud poster of the blurred image. The more colourful a place, the brighter; greys turn black.

#include <cstdlib>
#include <type_traits>

#include "filters/filter.h"

namespace qor {
namespace {

struct Params {
  int32_t size = 80;        // The blur, in fifths of a pixel.
  int32_t brightness = 20;  // In 20ths.
  int32_t saturation = 50;  // In 25ths.
};

constexpr int32_t kLargestWeight = 1 << 22;  // Times 36, this still fits 28 bits.

// Thirteen levels, folded so that the middle tones are the brightest.
constexpr auto kPosterized = Tabulate<256>([](int32_t level) {
  const int32_t step = level / 20 * 20;
  return 2 * std::min(step, 256 - step);
});

int32_t BlurRadius(const Params& p) { return p.size / 5; }

void SetPosterBurstDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderPosterBurst(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  const int32_t radius = BlurRadius(p);
  const auto render = [&](auto whole) {
    using Integer = decltype(whole);
    const Table<0, 3 * 255, Integer> light([&](int64_t colorfulness) { return colorfulness * p.brightness / 20; });
    const Table<-255, 255, Integer> color([&](int64_t deviation) { return deviation * p.saturation / 25; });
    RenderPixelsWithBlur(globals, block, radius, [&](Rgb, Rgb blurred) {
      const Rgb poster = kPosterized[blurred];
      const Rgb deviation = poster - Luminance(poster);
      const Integer lightness = light[std::abs(deviation.r) + std::abs(deviation.g) + std::abs(deviation.b)];
      if constexpr (std::is_same_v<Integer, int32_t>) return lightness + color[deviation];
      return PerChannel([&](int32_t own) { return Clamp(lightness + color[own]); }, deviation);
    });
  };
  // Larger weights take both terms beyond 32 bits, and when their signs differ, only their whole sum tells which wins.
  if (std::abs(int64_t{p.brightness}) <= kLargestWeight && std::abs(int64_t{p.saturation}) <= kLargestWeight) {
    return render(int32_t{});
  }
  render(int64_t{});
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

extern const Filter kPosterBurst{SetPosterBurstDefaults, RenderPosterBurst, BuildPosterBurstDialog,
                                 BlurReachOf<Params, BlurRadius>};

}  // namespace qor
