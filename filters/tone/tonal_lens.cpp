// Tonal Lens: the tones that a coloured lens would give, without its cast. Its own colour lightens, the opposite
// darkens.

#include <cstdlib>

#include "filters/filter.h"
#include "filters/tone/arithmetic.h"
#include "filters/tone/tone_transfer.h"

namespace qor {
namespace {

struct Params {
  int32_t spectrum = 100;  // Turns the lens from its own colour, at 100, toward either neighbour.
  int32_t contrast = 100;
  int32_t brightness = 100;
};

// How light a pixel looks through a lens at the low end of the spectrum, in the middle and at the high end.
struct LensValues {
  int32_t low, middle, high;
};

using Lens = LensValues (*)(Rgb);

LensValues Red(Rgb in) { return {(2 * in.r + in.g) / 3, in.r, (2 * in.r + in.b) / 3}; }
LensValues Green(Rgb in) { return {(2 * in.g + in.b) / 3, in.g, (2 * in.g + in.r) / 3}; }
LensValues Blue(Rgb in) { return {(2 * in.b + in.r) / 3, in.b, (2 * in.b + in.g) / 3}; }
LensValues Cyan(Rgb in) { return {in.b, (in.g + in.b) / 2, in.g}; }
LensValues Magenta(Rgb in) { return {in.r, (in.r + in.b) / 2, in.b}; }
LensValues Yellow(Rgb in) { return {in.r, (in.r + in.g) / 2, in.g}; }

void SetTonalLensDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

template <Lens kLens>
void RenderTonalLens(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  const int32_t turn = Saturate(std::abs(int64_t{p.spectrum} - 100));

  RenderPixels(globals, block, [=](Rgb in) {
    const LensValues lens = kLens(in);
    const int32_t filterValue = Blend(lens.middle, p.spectrum < 100 ? lens.low : lens.high, turn);
    const int32_t luminance = Luminance(in);
    const int32_t target = Clamp(Blend(luminance, filterValue, p.contrast));
    return Scale(ToneTransfer<3>(in, luminance, target), p.brightness);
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
