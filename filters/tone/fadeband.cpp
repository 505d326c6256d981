// Fadeband: a tint of one fixed hue that fades away across the image.

#include "filters/tone/gradient_ramp.h"

namespace qor {
namespace {

constexpr Rgb kAlmostNeutral = 127;

template <Rgb kHue>
void RenderFadeband(PluginGlobals& globals, ParameterBlock& block) {
  RenderGradient(globals, block, ParamsOf<RampParams>(block), kHue, kAlmostNeutral);
}

template <Rgb kHue>
constexpr Filter kFadeband{SetFadebandDefaults, RenderFadeband<kHue>, BuildFadebandDialog};

}  // namespace

extern const Filter kFadeband0h = kFadeband<Rgb(70, 70, 70)>;     // Grey.
extern const Filter kFadeband32h = kFadeband<Rgb(244, 149, 40)>;  // Orange.
extern const Filter kFadeband33h = kFadeband<Rgb(83, 59, 31)>;    // Coffee.
extern const Filter kFadeband38h = kFadeband<Rgb(255, 186, 67)>;  // Warm yellow.
extern const Filter kFadeband51h = kFadeband<Rgb(219, 192, 34)>;  // Yellow.
extern const Filter kFadeband94h = kFadeband<Rgb(39, 65, 20)>;    // Moss.
extern const Filter kFadeband201h = kFadeband<Rgb(14, 80, 115)>;  // Sky blue.
extern const Filter kFadeband213h = kFadeband<Rgb(37, 58, 83)>;   // Dark blue.
extern const Filter kFadeband220h = kFadeband<Rgb(0, 33, 100)>;   // Blue.
extern const Filter kFadeband335h = kFadeband<Rgb(169, 0, 14)>;   // Red.
extern const Filter kFadeband354h = kFadeband<Rgb(59, 30, 34)>;   // Blood.

}  // namespace qor
