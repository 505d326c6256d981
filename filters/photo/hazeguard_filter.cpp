// Hazeguard Filter: the ultraviolet filter of outdoor photography. Warmer, livelier, and a little crisper.

#include "filters/filter.h"
#include "filters/photo/haze_correction.h"

namespace qor {
namespace {

struct Params {
  int32_t strength = 50;
};

constexpr double kDetailRadius = 2;

void SetHazeguardFilterDefaults(PluginGlobals& globals, ParameterBlock& block) {
  SetDefaults(globals, block, Params{});
}

void RenderHazeguardFilter(PluginGlobals& globals, ParameterBlock& block) {
  static constexpr auto kLean = TabulateHazeLean([](int32_t level) { return level; });
  static constexpr auto kDetail = Tabulate<-255, 255>([](int32_t difference) { return difference / 7; });
  static constexpr auto kContrast = Tabulate<-128, 383>(HazeContrast);
  const Mixer<100, 400> mix(ParamsOf<Params>(block).strength);

  RenderPixelsWithBlur(globals, block, kDetailRadius, [&](Rgb in, Rgb blurred) {
    return mix(in, kContrast[kLean[HazeWidened(in, Mean(in))] + kDetail[in - blurred]]);
  });
}

void BuildHazeguardFilterDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(globals, block,
              {SliderRow{.y = 275, .label = "Stärke", .count = 200, .suffix = " %", .value = &p.strength}});
}

}  // namespace

extern const Filter kHazeguardFilter{SetHazeguardFilterDefaults, RenderHazeguardFilter, BuildHazeguardFilterDialog};

}  // namespace qor
