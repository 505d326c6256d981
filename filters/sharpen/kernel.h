#pragma once

#include "filters/sharpen/model.h"
#include "shell/records.h"

namespace qor {

// The unsharp mask of all seven sharpeners.
void Sharpen(PluginGlobals& globals, ParameterBlock& block, const Figures& figures, const Profile& profile);

// How far it reads around a pixel: as far as its widest blur, whatever the settings.
int32_t SharpenReach(ParameterBlock& block);

}  // namespace qor
