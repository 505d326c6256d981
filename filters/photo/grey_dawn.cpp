// Grey Dawn: cold, muted morning light. The image is multiplied by its own grainy blur, so shadows creep into the
// light; it is then drained of colour and brightened until the highlights burn out. The members differ in their tint.

#include "filters/filter.h"
#include "filters/photo/grainy_blur.h"
#include "shell/image/channel_tables.h"

namespace qor {
namespace {

struct Params {
  int32_t color = 25;  // In 120ths.
  int32_t smear = 15;
  int32_t brightness = 30;
  int32_t grain = 20;
};

struct Tint {
  int32_t percent;
  Rgb color;
};

// The product is never lighter than the darker of the two: 200 and 128 give 100.
constexpr int32_t Multiply(uint32_t level, uint32_t other) { return static_cast<int32_t>(level * other / 255); }

// Serves both the rendering and the reach in `kMember`, so the blur and the margin read for it
// stay in step.
int32_t BlurRadius(const Params& p) { return p.smear; }

void SetGreyDawnDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

// The tint is a template argument so that its table can be a compile-time constant, one for each
// member of the family.
template <Tint kTint>
void RenderGreyDawn(PluginGlobals& globals, ParameterBlock& block) {
  // Moves each channel toward the tint's by the given percentage: at 40 percent, level 100 with a
  // tint of 255 becomes 162. At 0 percent the levels stay as they are.
  static constexpr auto kTinted = TabulateChannels<0, 255>(
      [](int32_t level, int32_t tint) { return ((100 - kTint.percent) * level + kTint.percent * tint) / 100; },
      kTint.color);
  const auto p = ParamsOf<Params>(block);
  const Mixer<120> mix(p.color);
  // The factor is 2 at the default brightness of 30, so products from 128 upward reach white.
  const auto brightened = Tabulate<256>([&](int64_t level) { return level * (int64_t{p.brightness} + 60) / 45; });

  RenderPixelsWithGrainyBlur(globals, block, BlurRadius(p), p.grain, [&](Rgb in, Rgb blurred) {
    const Rgb product = PerChannel(Multiply, in, blurred);
    // `color` weighs the tinted product against its plain luminance. The clamp keeps the mixture a
    // valid index into the 256 entries.
    return brightened[Clamp(mix(Luminance(product), kTinted[product]))];
  });
}

void BuildGreyDawnDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(
      globals, block,
      {
          SliderRow{.y = 185, .label = "Körnung", .count = 50, .value = &p.grain},
          SliderRow{.y = 215, .label = "Helligkeit", .count = 50, .suffix = " %", .value = &p.brightness},
          SliderRow{.y = 245, .label = "Schmieren", .count = 30, .ticks = true, .suffix = " pix", .value = &p.smear},
          SliderRow{.y = 275, .label = "Farbe", .count = 100, .suffix = " %", .value = &p.color},
      });
}

// The members share defaults, dialog and reach; only the render function depends on the tint.
template <Tint kTint>
constexpr Filter kMember{SetGreyDawnDefaults, RenderGreyDawn<kTint>, BuildGreyDawnDialog,
                         BlurReachOf<Params, BlurRadius>};

}  // namespace

// At 0 percent the tint's colour has no influence.
extern const Filter kGreyDawn = kMember<Tint{0, {0, 0, 0}}>;
extern const Filter kGreyDawnViolet = kMember<Tint{30, {255, 0, 100}}>;
extern const Filter kGreyDawnSepia = kMember<Tint{40, {255, 200, 0}}>;
extern const Filter kGreyDawnBlue = kMember<Tint{20, {0, 150, 255}}>;

}  // namespace qor
