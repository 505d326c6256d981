// Chroma Lift: the more colourful a pixel, the brighter it becomes. Greys turn black.

#include <cstdlib>

#include "filters/filter.h"
#include "shell/image/channel_tables.h"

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

int32_t Colorfulness(Rgb chroma) { return std::abs(chroma.r) + std::abs(chroma.g) + std::abs(chroma.b); }

void SetChromaLiftDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderChromaLift(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  // The chroma of a pixel under the cast is the sum of the two chromas, provided that the quarters which the cast's
  // luminance drops are carried into the pixel's. So the tables need only span the pixel's part, however strong the
  // cast.
  const Rgb cast = ColorCast(p.colorShift);
  const Rgb castChroma = cast - Luminance(cast);
  const Rgb carry(0, 0, Sum(castChroma) + castChroma.r);
  const int32_t castColorfulness = Colorfulness(castChroma);

  const auto level =
      Tabulate<-384, 384>([&](int64_t excess) { return (castColorfulness + excess) * p.brightness / 20; });
  const auto color = TabulateChannels<-192, 192>(
      [&](int64_t chroma, int32_t added) { return (chroma + added) * p.saturation / 25; }, castChroma);

  RenderPixels(globals, block, [=, &level, &color](Rgb in) {
    const Rgb chroma = in - Luminance(in + carry);
    return level[Colorfulness(chroma + castChroma) - castColorfulness] + color[chroma];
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
