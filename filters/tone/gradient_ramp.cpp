/*
 * Adds a colour ramp to the image in two stages. Everything that depends on colour and opacity
 * goes into a table of 256 tints, built once per render. Each pixel is then projected onto the
 * ramp's axis, and its position picks the tint to add. The geometry comes from the whole filter
 * rectangle, so the ramp runs on unbroken across it.
 */
#include "filters/tone/gradient_ramp.h"

#include <cmath>

#include "shell/image/divisor.h"

namespace qor {
namespace {

struct GradientGeometry {
  Point center;
  int32_t sinFactor;  // The direction of the axis, in thousandths.
  int32_t cosFactor;
  Divisor step;  // From one position to the next, in thousandths of a pixel.
  int32_t centerPosition;
};

GradientGeometry MakeGradientGeometry(const Rect& area, const RampParams& ramp) {
  // At 180 this is 3.33 - 1.77 = 1.56, almost a right angle, so positions grow downwards.
  const double angle = ramp.horizonRotation * 0.2777777777777778 * 0.06666666666666667 - 1.77;  // 54 to the radian.
  const int64_t span = (std::abs(area.Height()) + std::abs(area.Width())) / 3;
  // A 3000 x 2000 area has a span of 1666, and an aperture of 15 gives 249 + 8 = 257. The step is
  // then 5140, or 5.14 pixels per position. The 8 keeps a short ramp at an aperture of 0.
  const int64_t length = span * ramp.aperture / 100 + 8;
  return {
      .center = area.Center(),
      .sinFactor = static_cast<int32_t>(std::sin(angle) * 1000.0),
      .cosFactor = static_cast<int32_t>(std::cos(angle) * 1000.0),
      .step = Divisor(20 * (length == 0 ? 1 : length)),  // Only a negative aperture can bring it to 0.
      .centerPosition = Saturate(128 + span * (int64_t{ramp.verticalShift} - 50) / 100),
  };
}

// From 0 at the near end to 255 at the far end.
int32_t GradientPositionAt(const GradientGeometry& geometry, Point at) {
  const int32_t alongAxis =
      (at.y - geometry.center.y) * geometry.sinFactor + (at.x - geometry.center.x) * geometry.cosFactor;
  // With that step, 100 pixels below the centre is about 19 positions further on. Clamping extends
  // the end tints beyond the ramp.
  return Clamp(geometry.centerPosition + alongAxis / geometry.step);
}

// Triples a colour's distance from mid-grey.
int64_t TintWeight(int64_t component) { return 3 * component - 256; }

// What is added to a channel at one position of the ramp.
int32_t TintChannel(int64_t nearWeight, int64_t farWeight, int32_t position, int64_t opacity) {
  // A near component of 200 weighs 344. At position 0 and an opacity of 30 it adds (344 - 128) *
  // 30 / 120 = 54; halfway to a neutral far end it adds 27.
  const int32_t weight = Saturate((farWeight * position + nearWeight * (256 - position)) / 256);
  return Saturate((weight - 128) * opacity / 120);
}

}  // namespace

void RenderGradient(PluginGlobals& globals, ParameterBlock& block, RampParams ramp, Rgb nearColor, Rgb farColor) {
  const GradientGeometry geometry = MakeGradientGeometry(ToRect(globals.filterRecord->filterRect), ramp);
  const auto tint = Tabulate<256>([&](int32_t position) {
    const auto channel = [&](int32_t nearComponent, int32_t farComponent) {
      return TintChannel(TintWeight(nearComponent), TintWeight(farComponent), position, ramp.opacity);
    };
    return PerChannel(channel, nearColor, farColor);
  });
  RenderPixels(globals, block,
               [&tint, geometry](Point at, Rgb in) { return in + tint[GradientPositionAt(geometry, at)]; });
}

// `rows` is the function's own copy, so the sliders are appended without touching the caller's
// list. `ramp` must refer to the block's parameters, because the sliders keep pointers into it.
void BuildGradientDialog(PluginGlobals& globals, ParameterBlock& block, RampParams& ramp, std::vector<Row> rows) {
  rows.insert(
      rows.end(),
      {
          SliderRow{.y = 185, .label = "Horizont drehen", .count = 360, .suffix = "°", .value = &ramp.horizonRotation},
          SliderRow{.y = 215, .label = "Deckkraft", .count = 100, .suffix = " %", .value = &ramp.opacity},
          SliderRow{.y = 245, .label = "Vertikal schieben", .count = 100, .suffix = " %", .value = &ramp.verticalShift},
          SliderRow{.y = 275, .label = "Blende", .count = 27, .suffix = " mm", .value = &ramp.aperture},
      });
  BuildDialog(globals, block, rows);
}

void SetFadebandDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, RampParams{}); }

void BuildFadebandDialog(PluginGlobals& globals, ParameterBlock& block) {
  BuildGradientDialog(globals, block, ParamsOf<RampParams>(block));
}

}  // namespace qor
