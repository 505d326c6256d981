// Moonwash: day for night. The image is multiplied by a tone taken from its own blur, which darkens it and washes out
// its contrasts while the detail stays. The tone is the blur's own colour, paled, or its grey with a member's tint.

#include "filters/filter.h"
#include "shell/image/divisor.h"

namespace qor {
namespace {

struct Params {
  int32_t brightness = 60;
  int32_t blur = 15;
  int32_t color = 30;
};

int32_t BlurRadius(const Params& p) { return p.blur; }

void SetMoonwashDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void SetMoonwashTintedDefaults(PluginGlobals& globals, ParameterBlock& block) {
  SetDefaults(globals, block, Params{.color = 20});
}

// `tone` makes a colour within 0..255 of a blurred pixel.
template <class Tone>
void RenderWithTone(PluginGlobals& globals, ParameterBlock& block, Tone tone) {
  const auto p = ParamsOf<Params>(block);
  const Divisor darkness(p.brightness < 200 ? 2 * (200 - int64_t{p.brightness}) : -1);  // From 200 on, all is black.
  const auto darkened = [darkness](int32_t product) { return product / darkness; };
  RenderPixelsWithBlur(globals, block, BlurRadius(p),
                       [=](Rgb in, Rgb blurred) { return PerChannel(darkened, in * tone(blurred)); });
}

void RenderMoonwash(PluginGlobals& globals, ParameterBlock& block) {
  const int32_t color = ParamsOf<Params>(block).color;
  const auto paled = Tabulate<-255, 255>([&](int64_t deviation) { return deviation * color / 100; });
  RenderWithTone(globals, block, [&](Rgb blurred) {
    const int32_t grey = Luminance(blurred);
    return Clamp(grey + paled[blurred - grey]);
  });
}

// Each step of the colour slider moves the channels by `kTint` thousandths.
template <Rgb kTint>
void RenderMoonwashTinted(PluginGlobals& globals, ParameterBlock& block) {
  const int64_t color = ParamsOf<Params>(block).color;
  const auto tinted = Tabulate<256>([&](int64_t grey) {
    return PerChannel([&](int32_t tint) { return Clamp(grey * (1000 + tint * color) / 1000); }, kTint);
  });
  RenderWithTone(globals, block, [&](Rgb blurred) { return tinted[Luminance(blurred)]; });
}

void BuildMoonwashDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(globals, block,
              {
                  SliderRow{.y = 215, .label = "Farbe", .count = 100, .suffix = " %", .value = &p.color},
                  SliderRow{.y = 245, .label = "Blur", .count = 35, .suffix = " pix", .value = &p.blur},
                  SliderRow{.y = 275, .label = "Helligkeit", .count = 100, .suffix = " %", .value = &p.brightness},
              });
}

template <Rgb kTint>
constexpr Filter kTintedMember{SetMoonwashTintedDefaults, RenderMoonwashTinted<kTint>, BuildMoonwashDialog,
                               BlurReachOf<Params, BlurRadius>};

}  // namespace

extern const Filter kMoonwash{SetMoonwashDefaults, RenderMoonwash, BuildMoonwashDialog,
                              BlurReachOf<Params, BlurRadius>};
extern const Filter kMoonwashGreen = kTintedMember<Rgb{1, 5, -3}>;
extern const Filter kMoonwashViolet = kTintedMember<Rgb{7, -6, 2}>;
extern const Filter kMoonwashSepia = kTintedMember<Rgb{5, 3, -5}>;
extern const Filter kMoonwashBlue = kTintedMember<Rgb{-4, -5, 7}>;

}  // namespace qor
