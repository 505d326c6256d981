// Palette Shaper: mutes the colours of the image, hardens it, and steeps it in one colour of the user's choice.

#include "filters/filter.h"
#include "shell/image/batch_loop.h"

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
  const Batch gain = Batch(p.contrast) + 100;
  const Rgb tint = Rgb(p.colorRed, p.colorGreen, p.colorBlue) / 3;

  RenderBatches(globals, block, [=](const RgbBatch& in) {
    const Batch luminance = Luminance(in);
    const RgbBatch muted = luminance + (in - luminance) * p.saturation / 120;
    return kPivot + (muted - kPivot) * gain / 100 + tint;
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
