// Twintone Filter: a tint that passes from one fixed colour to another across the image.

#include "filters/tone/gradient_ramp.h"

namespace qor {
namespace {

template <Rgb kNearColor, Rgb kFarColor>
void RenderTwintoneFilter(PluginGlobals& globals, ParameterBlock& block) {
  RenderGradient(globals, block, ParamsOf<RampParams>(block), kNearColor, kFarColor);
}

template <Rgb kNearColor, Rgb kFarColor>
constexpr Filter kTwintoneFilter{SetFadebandDefaults, RenderTwintoneFilter<kNearColor, kFarColor>, BuildFadebandDialog};

}  // namespace

extern const Filter kTwintoneFilterBrown = kTwintoneFilter<Rgb(216, 192, 177), Rgb(110, 81, 62)>;
extern const Filter kTwintoneFilterGreenBrown = kTwintoneFilter<Rgb(0, 79, 85), Rgb(152, 134, 114)>;
extern const Filter kTwintoneFilterMoss = kTwintoneFilter<Rgb(29, 83, 95), Rgb(127, 158, 105)>;
extern const Filter kTwintoneFilterVioletPink = kTwintoneFilter<Rgb(62, 29, 80), Rgb(193, 148, 132)>;

}  // namespace qor
