// Twintone Filter User Defined: a tint that passes from one of the user's colours to the other across the image.

#include "filters/tone/gradient_ramp.h"

namespace qor {
namespace {

struct Params {
  RampParams ramp;
  Rgb color1{240, 170, 36};
  Rgb color2{35, 100, 150};
};

void SetTwintoneFilterUserDefinedDefaults(PluginGlobals& globals, ParameterBlock& block) {
  SetDefaults(globals, block, Params{});
}

void RenderTwintoneFilterUserDefined(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  RenderGradient(globals, block, p.ramp, p.color1, p.color2);
}

void BuildTwintoneFilterUserDefinedDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildGradientDialog(
      globals, block, p.ramp,
      {
          SwatchRow{.y = 125, .label = "Farbe 1", .red = &p.color1.r, .green = &p.color1.g, .blue = &p.color1.b},
          SwatchRow{.y = 155, .label = "Farbe 2", .red = &p.color2.r, .green = &p.color2.g, .blue = &p.color2.b},
      });
}

}  // namespace

extern const Filter kTwintoneFilterUserDefined{SetTwintoneFilterUserDefinedDefaults, RenderTwintoneFilterUserDefined,
                                               BuildTwintoneFilterUserDefinedDialog};

}  // namespace qor
