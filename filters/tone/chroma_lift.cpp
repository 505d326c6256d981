// Chroma Lift: the more colourful a pixel, the brighter it becomes. Greys turn black.

#include "filters/filter.h"
#include "shell/image/batch_loop.h"

namespace qor {
namespace {

struct Params {
  int32_t brightness = 30;
  int32_t saturation = 40;
  int32_t colorShift = 50;
};

// The cast that the image gets first: blue below the middle of the slider, orange above.
Rgb ColorCast(int64_t colorShift) {
  return PerChannel([=](int32_t rate) { return Saturate(rate * (colorShift - 50) / 100); }, Rgb(40, 30, -70));
}

void SetChromaLiftDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderChromaLift(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  const Rgb cast = ColorCast(p.colorShift);

  RenderBatches(globals, block, [=](const RgbBatch& in) {
    const RgbBatch chroma = in + cast - Luminance(in + cast);
    return Sum(Abs(chroma)) * p.brightness / 20 + chroma * p.saturation / 25;
  });
}

void BuildChromaLiftDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(globals, block,
              {
                  SliderRow{.y = 215, .label = "Helligkeit", .count = 100, .suffix = " %", .value = &p.brightness},
                  SliderRow{.y = 245, .label = "Sättigung", .count = 100, .suffix = " %", .value = &p.saturation},
                  SliderRow{.y = 275, .label = "Farben ändern", .count = 100, .suffix = " %", .value = &p.colorShift},
              });
}

}  // namespace

extern const Filter kChromaLift{SetChromaLiftDefaults, RenderChromaLift, BuildChromaLiftDialog};

}  // namespace qor
