// Twofold: a duotone in a muted form of the chosen colour, lightened where the surroundings are rich in red.

#include "filters/filter.h"

namespace qor {
namespace {

struct Params {
  int32_t colorBlue = 140;
  int32_t colorGreen = 135;
  int32_t colorRed = 120;
};

constexpr double kSurroundRadius = 20;

void SetTwofoldDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderTwofold(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  // Widened before adding, so that three large components cannot overflow 32 bits.
  const int64_t mean = (int64_t{p.colorRed} + p.colorGreen + p.colorBlue) / 3;
  // Keeps a third of each component's distance from the mean. The default colour (120, 135, 140)
  // has a mean of 131 and becomes (128, 132, 134).
  const auto muted = [&](int64_t component) { return static_cast<int32_t>(mean + (component - mean) / 3); };
  const Rgb ink = PerChannel(muted, Rgb{p.colorRed, p.colorGreen, p.colorBlue});
  // The ink's components serve as percentages: at 128, a grey of 100 gives 128, and a grey of 200
  // gives 256, clamped to 255.
  const auto print = Tabulate<256>(
      [&](int64_t grey) { return PerChannel([&](int32_t percent) { return Clamp(grey * percent / 100); }, ink); });

  RenderPixelsWithBlur(globals, block, kSurroundRadius, [&](Rgb in, Rgb blurred) {
    // The factor runs from a third where the blurred red is 0, through two thirds at 128, to just
    // under 1 at 255. No level rises, so the luminance stays a valid index into `print`.
    const auto lightened = [&](uint32_t level) { return level * (128 + blurred.r) / (3 * 128); };
    return print[Luminance(PerChannel(lightened, in))];
  });
}

void BuildTwofoldDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(
      globals, block,
      {SwatchRow{.y = 275, .label = "Farbe", .red = &p.colorRed, .green = &p.colorGreen, .blue = &p.colorBlue}});
}

}  // namespace

extern const Filter kTwofold{SetTwofoldDefaults, RenderTwofold, BuildTwofoldDialog,
                             FixedReach<BlurReach(kSurroundRadius)>};

}  // namespace qor
