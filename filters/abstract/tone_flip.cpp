// Tone Flip: solarisation. The tonal scale is folded, so that it rises to a peak and falls back to black.

#include "filters/filter.h"

namespace qor {
namespace {

// `method` runs from 1 to 6 in the dialog. 1 and 2 fold each channel, the others only the
// luminance.
struct Params {
  int32_t waitTime = 50;
  int32_t method = 1;
};

// A tent from 0 to five times the wait.
int32_t ToneFlipCurve(int64_t level, int64_t waitTime) {
  // The divisor below would be zero.
  if (waitTime == -1) return 0;
  // The two slopes meet at two and a half times the wait. With a wait of 50, level 125 gives 12500
  // / 51 = 245, level 250 gives 0, and beyond that the negative value is clamped.
  return Clamp(100 * std::min(level, 5 * waitTime - level) / (waitTime + 1));
}

void SetToneFlipDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderToneFlip(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  const bool foldsEachChannel = p.method <= 2;
  const bool invertsCurve = p.method == 2 || p.method == 4 || p.method == 6;
  const bool invertsResult = p.method >= 5;

  const auto curve = Tabulate<256>([&](int32_t level) {
    const int32_t folded = ToneFlipCurve(level, p.waitTime);
    return invertsCurve ? 255 - folded : folded;
  });
  // Shifts all three channels by as much as the curve moves the luminance, which keeps their
  // differences. With the defaults, a luminance of 100 maps to 196, so each channel gains 96.
  const auto withFoldedLuminance = [&](Rgb in) { return in + (curve[Luminance(in)] - Luminance(in)); };

  if (foldsEachChannel) return RenderPixels(globals, block, [&](Rgb in) { return curve[in]; });
  if (invertsResult) return RenderPixels(globals, block, [&](Rgb in) { return 255 - withFoldedLuminance(in); });
  RenderPixels(globals, block, withFoldedLuminance);
}

void BuildToneFlipDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(globals, block,
              {
                  PopupRow{.y = 245, .label = "Methode", .count = 6, .value = &p.method},
                  SliderRow{.y = 275, .label = "Wartezeit", .count = 100, .suffix = " sek", .value = &p.waitTime},
              });
}

}  // namespace

extern const Filter kToneFlip{SetToneFlipDefaults, RenderToneFlip, BuildToneFlipDialog};

}  // namespace qor
