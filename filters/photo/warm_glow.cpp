// Warm Glow: sunshine for a dull day. The image is recoloured, its bright parts radiate, and cold colours give way.

#include "filters/filter.h"
#include "filters/photo/glow.h"
#include "filters/photo/prefilter.h"

namespace qor {
namespace {

// A value outside these four makes `Illuminate` leave the destination as it is.
enum LightAlgorithm : int32_t { kAdditive = 1, kScreen, kDodge, kNoGlow };

struct Params {
  int32_t prefilter = static_cast<int32_t>(Prefilter::Combination);
  int32_t prefilterStrength = 50;
  int32_t radius = 12;
  int32_t lightStrength = 75;
  int32_t lightAlgorithm = kAdditive;
  int32_t ccrEffect = 30;
  int32_t saturationCorrection = 40;
};

// Used for the blur, for the margin in the render and for the reach in `kWarmGlow`. All three must
// agree, or the blur would lack neighbours at tile edges.
int32_t BlurRadius(const Params& p) { return p.radius; }

void Illuminate(const PluginGlobals& globals, const Params& p, const ImageRegion& source,
                const ImageRegion& destination) {
  // Covers the active rectangle plus the margin that the blur reads, so the glow is made from
  // recoloured pixels on both sides of a tile's edge.
  OwnedRegion base = CreateRegion(globals, CropRegion(source, BlurReach(BlurRadius(p))).rect, source.rate);
  // The height of the whole image, not of the tile, so that graduated prefilters run on smoothly
  // from tile to tile.
  const int32_t imageHeight = globals.filterRecord->imageSize.v;
  ApplyPrefilter({static_cast<Prefilter>(p.prefilter), p.prefilterStrength, imageHeight}, source, base);
  // Narrowed only now: the prefilter fills the active rectangle, and had to fill the margin too.
  // From here on the margin is only read by the blur.
  base.activeRect = source.activeRect;

  // A lambda, so that the choices without a glow do not pay for a blur.
  const auto glow = [&] { return BlurredCopy(globals, base, BlurRadius(p)); };
  switch (p.lightAlgorithm) {
    case kAdditive:
      return AddGlow(p.lightStrength, base, glow(), destination);
    case kScreen:
      return ScreenGlow(p.lightStrength, base, glow(), destination);
    case kDodge:
      return DodgeGlow(p.lightStrength, base, glow(), destination);
    case kNoGlow:
      return CopyColors(base, destination);
    default:
      return;  // The later steps work on what the destination holds already.
  }
}

// Gives back to bright pixels the colour that the light has washed out. A larger correction reaches darker ones.
void SaturateHighlights(int64_t correction, const ImageRegion& region) {
  constexpr int32_t kUnchanged = 128;
  // The gain is in 128ths and never falls below 1. With a correction of 100 it sets in at a mean
  // of 199 and reaches 297, about 2.3, at 255. The upper limit keeps the product with a deviation
  // within 32 bits.
  const auto gain = Tabulate<256>(
      [&](int64_t mean) { return std::clamp<int64_t>(3 * (mean + correction - 256), kUnchanged, 1 << 16); });
  // The gain never falls as the mean rises, so if the brightest entry is unchanged, all are. This
  // holds for corrections up to 43, the default included.
  if (gain[255] == kUnchanged) return;
  ForEachPixel(region, region, [&](Rgb in) {
    const int32_t mean = Mean(in);
    return mean + ((in - mean) * gain[mean] >> 7);
  });
}

void SetWarmGlowDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderWarmGlow(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  const int32_t reach = BlurReach(BlurRadius(p));
  // The order matters: `Illuminate` fills the destination, and the two steps after it rework those
  // pixels in place, the saturation last.
  RenderRegions(globals, block, reach, [&](const ImageRegion& source, const ImageRegion& destination) {
    Illuminate(globals, p, source, destination);
    ReduceColdColors(p.ccrEffect, destination);
    SaturateHighlights(p.saturationCorrection, destination);
  });
}

void BuildWarmGlowDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(
      globals, block,
      {
          PopupRow{.y = 155, .label = "Licht-Algorithmus", .count = 4, .value = &p.lightAlgorithm},
          SliderRow{
              .y = 95, .label = "Sättigungskorrektur", .count = 200, .suffix = " %", .value = &p.saturationCorrection},
          SliderRow{.y = 125, .label = "CCR Effekt", .count = 100, .suffix = " %", .value = &p.ccrEffect},
          SliderRow{
              .y = 185, .label = "Lichtstärke", .count = 300, .step = 3, .suffix = " %", .value = &p.lightStrength},
          SliderRow{.y = 215, .label = "Radius", .count = 30, .suffix = " pix", .value = &p.radius},
          NamedSliderRow{.y = 245, .label = "Prefilter", .names = kPrefilterNames, .value = &p.prefilter},
          SliderRow{.y = 275, .label = "Prefilter-Stärke", .count = 200, .suffix = " %", .value = &p.prefilterStrength},
      });
}

}  // namespace

extern const Filter kWarmGlow{SetWarmGlowDefaults, RenderWarmGlow, BuildWarmGlowDialog,
                              BlurReachOf<Params, BlurRadius>};

}  // namespace qor
