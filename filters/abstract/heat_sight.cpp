// Heat Sight: a thermal camera's false colours. The luminance, lowered toward the centre of the selection and raised
// toward its borders, picks a place on three sine waves.

#include <cmath>
#include <cstdlib>

#include "filters/filter.h"
#include "filters/radial_ramp.h"

namespace qor {
namespace {

struct Params {
  int32_t color = 30;       // Stretches the waves.
  int32_t blur = 50;        // The blur's share in percent.
  int32_t centerSize = 60;  // The weight of the distance, in 50ths.
};

constexpr double kBlurRadius = 8;
constexpr int32_t kLargestShare = 8'000'000;  // Times a channel, this still fits 32 bits. Larger ones need 64.

struct Waves {
  double r, g, b;
};

// A channel's own brightness damps its wave.
int32_t Damped(double wave, int32_t level) { return static_cast<int32_t>(wave * (255 - (level >> 1))); }
int32_t Damped(double wave, int64_t level) {
  return static_cast<int32_t>(std::clamp(wave * static_cast<double>(255 - (level >> 1)), 0.0, 255.0));
}

void SetHeatSightDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderHeatSight(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  const auto shift = Tabulate<256>([&](int64_t distance) { return (distance - 128) * p.centerSize / 50; });
  const double levelsPerRadian = p.color == -30 ? 1 : p.color + 30.0;
  const auto waves = Tabulate<256>([&](int32_t heat) {
    const double phase = heat / levelsPerRadian;
    return Waves{std::sin(phase + 1), std::sin(phase + 2), std::sin(heat / (3 * levelsPerRadian))};
  });

  const Rect area = ToRect(globals.filterRecord->filterRect);
  const int32_t width = std::max(area.Width(), 1);
  const int32_t centerLevel = 10000 / width;
  const RadialRamp ramp{.center = area.Center(),
                        .horizontalWeight = 150,
                        .verticalWeight = 150,
                        .size = static_cast<double>(width),
                        .centerLevel = static_cast<double>(centerLevel)};

  const auto render = [&](auto share) {
    using Integer = decltype(share);
    RenderPixelsWithBlur(globals, block, kBlurRadius, [&](Point at, Rgb in, Rgb blurred) {
      const auto mix = [&](int32_t level, int32_t blur) {
        return (Integer{100} * level + share * (blur - level)) / 100;
      };
      const Integer r = mix(in.r, blurred.r), g = mix(in.g, blurred.g), b = mix(in.b, blurred.b);
      const Waves wave = waves[Clamp(((2 * r + g + b) >> 2) + shift[RadialLevelAt(ramp, at)])];
      return Rgb{Damped(wave.r, r), Damped(wave.g, g), Damped(wave.b, b)};
    });
  };
  if (std::abs(int64_t{p.blur}) <= kLargestShare) return render(p.blur);
  render(int64_t{p.blur});
}

void BuildHeatSightDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(globals, block,
              {
                  SliderRow{.y = 215, .label = "Größe Zentrum", .count = 100, .suffix = " %", .value = &p.centerSize},
                  SliderRow{.y = 245, .label = "Blur", .count = 100, .suffix = " %", .value = &p.blur},
                  SliderRow{.y = 275, .label = "Farbe", .count = 255, .suffix = "c", .value = &p.color},
              });
}

}  // namespace

extern const Filter kHeatSight{SetHeatSightDefaults, RenderHeatSight, BuildHeatSightDialog,
                               FixedReach<BlurReach(kBlurRadius)>};

}  // namespace qor
