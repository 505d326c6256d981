/*
 * Combines a sharp image with its blur, pixel by pixel. Each function first turns its strength
 * into tables of 256 entries, so the loop over the pixels mostly looks values up.
 * `ReduceColdColors` needs no blur and changes its region in place.
 */
#include "filters/photo/glow.h"

#include "shell/image/divisor.h"
#include "shell/image/pixel_loop.h"
#include "shell/image/table.h"

namespace qor {

void AddGlow(int32_t strength, const ImageRegion& base, const ImageRegion& glow, const ImageRegion& destination) {
  // Works in 512ths, but the first shift drops the strength's two lowest bits, so 100 to 103 act
  // alike.
  const auto added = Tabulate<256>([&](int64_t light) { return light * (strength >> 2) >> 7; });
  ForEachPixel(base, glow, destination, [&](Rgb in, Rgb light) { return in + added[light]; });
}

void ScreenGlow(int32_t strength, const ImageRegion& base, const ImageRegion& glow, const ImageRegion& destination) {
  // The 256ths of a channel's darkness that remain. At the limits all is white, or black, already.
  const auto remaining =
      Tabulate<256>([&](int64_t light) { return std::clamp<int64_t>(255 - (light * strength >> 7), 0, 1 << 16); });
  // Shrinks the distance to white: at strength 64, a light of 128 leaves 191, and a level of 100
  // becomes 255 - 115 = 140.
  ForEachPixel(base, glow, destination, [&](Rgb in, Rgb light) { return 255 - (remaining[light] * (255 - in) >> 8); });
}

void DodgeGlow(int32_t strength, const ImageRegion& base, const ImageRegion& glow, const ImageRegion& destination) {
  // The lower limit of 1 keeps the divisor positive under strong light. At strength 256, a light
  // of 128 gives 128, which doubles the level.
  const auto shade =
      Tabulate<256>([&](int64_t light) { return Divisor(std::max<int64_t>(256 - (light * strength >> 8), 1)); });
  const auto dodged = [&](int32_t level, int32_t light) { return 256 * level / shade[light]; };
  ForEachPixel(base, glow, destination, [&](Rgb in, Rgb light) { return PerChannel(dodged, in, light); });
}

void ReduceColdColors(int32_t effect, const ImageRegion& region) {
  const auto raisedBy = [](int64_t gain) {
    return Tabulate<256>([&](int64_t level) { return level * (512 + gain) >> 9; });
  };
  const auto red = raisedBy(effect);
  const auto green = raisedBy(effect - (effect >> 2));
  ForEachPixel(region, region, [&](Rgb in) { return Rgb{red[in.r], green[in.g], in.b}; });
}

}  // namespace qor
