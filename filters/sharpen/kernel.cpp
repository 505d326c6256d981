#include "filters/sharpen/kernel.h"

#include "shell/image/renderer.h"

namespace qor {
namespace {

constexpr double kLargestBlurRadius = 10;

}  // namespace

void Sharpen(PluginGlobals& globals, ParameterBlock& block, const Figures& figures, const Profile& profile) {
  // The preview hands over its reduced pixels as an image of their own.
  const int32_t zoom = block.dialogOpen ? block.zoom : 1;
  const double blurRadius = std::min(figures.sharpenRadius / zoom, kLargestBlurRadius);

  const auto boost = Tabulate<-510, 510>([&](int32_t edge) {
    const int32_t shadow = std::min(edge, 0) * profile.shadowEighths >> 3;
    return ((edge >> 1) + shadow) * figures.sharpenAmount / 100;
  });

  // Half of the edge is the channel's own and half is the luminance's, which keeps colour fringes down.
  RenderPixelsWithBlur(globals, block, blurRadius, [&](Rgb in, Rgb blurred) {
    const Rgb difference = in - blurred;
    return in + boost[difference + Luminance(difference)];
  });
}

int32_t SharpenReach(ParameterBlock& /*block*/) { return BlurReach(kLargestBlurRadius); }

}  // namespace qor
