// The steps that Warm Glow and its quick form share. Each works on the active rectangle of its destination.
#pragma once

#include "shell/image/region.h"

namespace qor {

// Three ways to shine `glow`, a blur of `base`, onto it.
void AddGlow(int32_t strength, const ImageRegion& base, const ImageRegion& glow, const ImageRegion& destination);
void ScreenGlow(int32_t strength, const ImageRegion& base, const ImageRegion& glow, const ImageRegion& destination);
void DodgeGlow(int32_t strength, const ImageRegion& base, const ImageRegion& glow, const ImageRegion& destination);

// Cold-colour reduction (CCR): raises red by `effect` 512ths, and green by three quarters of that.
void ReduceColdColors(int32_t effect, const ImageRegion& region);

}  // namespace qor
