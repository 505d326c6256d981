// Fadeband User Defined: a tint of the user's colour that fades away across the image.

#include "filters/tone/gradient_ramp.h"

namespace qor {
namespace {

// The ramp comes first, as in the other filters built on `RampParams`, and the colour follows it.
struct Params {
  RampParams ramp;
  Rgb color{160, 200, 70};
};

// Exactly neutral: `TintWeight` gives 3 * 128 - 256 = 128, which `TintChannel` takes off again.
constexpr Rgb kNeutral = 128;

void SetFadebandUserDefinedDefaults(PluginGlobals& globals, ParameterBlock& block) {
  SetDefaults(globals, block, Params{});
}

void RenderFadebandUserDefined(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  RenderGradient(globals, block, p.ramp, p.color, kNeutral);
}

void BuildFadebandUserDefinedDialog(PluginGlobals& globals, ParameterBlock& block) {
  // Has to be a reference: the rows hold pointers to these values, and edits to a copy would be
  // lost.
  auto& p = ParamsOf<Params>(block);
  BuildGradientDialog(
      globals, block, p.ramp,
      {SwatchRow{.y = 155, .label = "Farbe", .red = &p.color.r, .green = &p.color.g, .blue = &p.color.b}});
}

}  // namespace

extern const Filter kFadebandUserDefined{SetFadebandUserDefinedDefaults, RenderFadebandUserDefined,
                                         BuildFadebandUserDefinedDialog};

}  // namespace qor
