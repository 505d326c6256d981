// A tint that changes along a line through the filter rectangle, like a graduated filter in front of the lens.
#pragma once

#include <cstdint>
#include <vector>

#include "filters/filter.h"

namespace qor {

// The first four parameters of every Fadeband and Twintone filter.
struct RampParams {
  int32_t aperture = 15;       // The ramp's length.
  int32_t verticalShift = 50;  // Its place along the axis.
  int32_t opacity = 30;
  int32_t horizonRotation = 180;  // At 180, the near end is at the top.
};

// Tints the image from one colour at the ramp's near end to another at its far end. Mid-grey, 128, changes nothing.
void RenderGradient(PluginGlobals& globals, ParameterBlock& block, RampParams ramp, Rgb nearColor, Rgb farColor);

// The ramp's four sliders, below the swatches of a filter that has any.
void BuildGradientDialog(PluginGlobals& globals, ParameterBlock& block, RampParams& ramp, std::vector<Row> rows = {});

// For the filters whose colours are fixed, and whose only parameters are the ramp's.
void SetFadebandDefaults(PluginGlobals& globals, ParameterBlock& block);
void BuildFadebandDialog(PluginGlobals& globals, ParameterBlock& block);

}  // namespace qor
