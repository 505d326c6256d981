// Tonal Lens: the tones of a coloured lens without its cast. Its own colour lightens, the opposite darkens.

#include "filters/filter.h"
#include "filters/tone/tone_transfer.h"
#include "shell/image/batch_loop.h"

namespace qor {
namespace {

struct Params {
  int32_t spectrum = 100;  // Turns the lens from its own colour, at 100, toward either neighbour.
  int32_t contrast = 100;
  int32_t brightness = 100;
};

// How light a pixel looks through a lens at the low end of the spectrum, in the middle and at the high end.
struct LensValues {
  Batch low, middle, high;
};

using Lens = LensValues (*)(const RgbBatch&);

LensValues Red(const RgbBatch& in) { return {(2 * in.r + in.g) / 3, in.r, (2 * in.r + in.b) / 3}; }
LensValues Green(const RgbBatch& in) { return {(2 * in.g + in.b) / 3, in.g, (2 * in.g + in.r) / 3}; }
LensValues Blue(const RgbBatch& in) { return {(2 * in.b + in.r) / 3, in.b, (2 * in.b + in.g) / 3}; }
LensValues Cyan(const RgbBatch& in) { return {in.b, (in.g + in.b) / 2, in.g}; }
LensValues Magenta(const RgbBatch& in) { return {in.r, (in.r + in.b) / 2, in.b}; }
LensValues Yellow(const RgbBatch& in) { return {in.r, (in.r + in.g) / 2, in.g}; }

void SetTonalLensDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

template <Lens kLens>
void RenderTonalLens(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  const Batch turn = Abs(Batch(p.spectrum) - 100);

  RenderBatches(globals, block, [=](const RgbBatch& in) {
    const LensValues lens = kLens(in);
    const Batch filterValue = Mix(lens.middle, p.spectrum < 100 ? lens.low : lens.high, turn, 100);
    const Batch luminance = Luminance(in);
    const Batch target = Clamp(Mix(luminance, filterValue, p.contrast, 100));
    return ToneTransfer(in, luminance, target, 3) * p.brightness / 100;
  });
}

void BuildTonalLensDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(globals, block,
              {
                  SliderRow{.y = 215, .label = "Helligkeit", .count = 200, .suffix = " %", .value = &p.brightness},
                  SliderRow{.y = 245, .label = "Kontrast", .count = 200, .suffix = " %", .value = &p.contrast},
                  SliderRow{.y = 275, .label = "Spektrum", .count = 200, .suffix = "c", .value = &p.spectrum},
              });
}

}  // namespace

extern const Filter kTonalLensRed{SetTonalLensDefaults, RenderTonalLens<Red>, BuildTonalLensDialog};
extern const Filter kTonalLensGreen{SetTonalLensDefaults, RenderTonalLens<Green>, BuildTonalLensDialog};
extern const Filter kTonalLensBlue{SetTonalLensDefaults, RenderTonalLens<Blue>, BuildTonalLensDialog};
extern const Filter kTonalLensCyan{SetTonalLensDefaults, RenderTonalLens<Cyan>, BuildTonalLensDialog};
extern const Filter kTonalLensMagenta{SetTonalLensDefaults, RenderTonalLens<Magenta>, BuildTonalLensDialog};
extern const Filter kTonalLensYellow{SetTonalLensDefaults, RenderTonalLens<Yellow>, BuildTonalLensDialog};

}  // namespace qor
