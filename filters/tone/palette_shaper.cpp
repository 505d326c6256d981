// Palette Shaper: mutes the colours of the image, hardens it, and steeps it in one colour of the user's choice.

#include "filters/filter.h"
#include "filters/tone/arithmetic.h"

namespace qor {
namespace {

struct Params {
  int32_t saturation = 20;
  int32_t contrast = 70;
  int32_t colorBlue = 100;
  int32_t colorGreen = 200;
  int32_t colorRed = 240;
};

constexpr int32_t kPivot = 180;  // The level that the contrast leaves in place.

void SetPaletteShaperDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderPaletteShaper(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  const auto mute = Tabulate<-192, 192>([&](int64_t chroma) { return chroma * p.saturation / 120; });
  const uint32_t gain = p.contrast + 100U;
  const Rgb tint = Rgb(p.colorRed, p.colorGreen, p.colorBlue) / 3;

  RenderPixels(globals, block, [=, &mute](Rgb in) {
    const int32_t luminance = Luminance(in);
    const Rgb muted = luminance + mute[in - luminance];
    return Scale(muted - kPivot, gain) + kPivot + tint;
  });
}

void BuildPaletteShaperDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(
      globals, block,
      {
          SwatchRow{.y = 215, .label = "Farbe", .red = &p.colorRed, .green = &p.colorGreen, .blue = &p.colorBlue},
          SliderRow{.y = 245, .label = "Kontrast", .count = 100, .suffix = " %", .value = &p.contrast},
          SliderRow{.y = 275, .label = "Sättigung", .count = 100, .suffix = " %", .value = &p.saturation},
      });
}

}  // namespace

extern const Filter kPaletteShaper{SetPaletteShaperDefaults, RenderPaletteShaper, BuildPaletteShaperDialog};

}  // namespace qor
