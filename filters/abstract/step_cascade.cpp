// Step Cascade: terraces. A sawtooth of the blurred image's brightness is added to it, and its colours are spread.

#include "filters/filter.h"

namespace qor {
namespace {

struct Params {
  int32_t color = 90;     // In 64ths.
  int32_t stepSize = 20;  // The blur, in tenths of a pixel.
  int32_t contrast = 80;  // One less than the height of a terrace, on the scale of the channels' sum.
};

constexpr int32_t kLargestSum = 3 * 255;

struct Terrace {
  int32_t lift;  // For every channel.
  int32_t mean;  // Of the lifted pixel.
};

int32_t BlurRadius(const Params& p) { return p.stepSize / 10; }

void SetStepCascadeDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderStepCascade(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  const int32_t height = std::clamp(p.contrast, 0, INT32_MAX - 1) + 1;
  const auto floor = Tabulate<0, kLargestSum + 6>([&](int32_t sum) { return sum / height * height; });
  const auto terraces = Tabulate<0, kLargestSum>([&](int32_t sum) {
    const int32_t softFloor = (floor[sum] + floor[sum + 2] + floor[sum + 4] + floor[sum + 6]) / 4;
    const int32_t lift = 2 * (sum - softFloor);
    return Terrace{lift, (sum + 3 * lift) / 3};
  });
  const auto spread = Tabulate<-255, 255>([&](int64_t deviation) { return deviation * p.color / 64; });

  RenderPixelsWithBlur(globals, block, BlurRadius(p), [&](Rgb, Rgb blurred) {
    const auto [lift, mean] = terraces[Sum(blurred)];
    return mean + spread[blurred + (lift - mean)];
  });
}

void BuildStepCascadeDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(globals, block,
              {
                  SliderRow{.y = 215, .label = "Kontrast", .count = 150, .suffix = " %", .value = &p.contrast},
                  SliderRow{.y = 245, .label = "Stufengröße", .count = 100, .suffix = " %", .value = &p.stepSize},
                  SliderRow{.y = 275, .label = "Farbe", .count = 200, .suffix = " %", .value = &p.color},
              });
}

}  // namespace

extern const Filter kStepCascade{SetStepCascadeDefaults, RenderStepCascade, BuildStepCascadeDialog,
                                 BlurReachOf<Params, BlurRadius>};

}  // namespace qor
