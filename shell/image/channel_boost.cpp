/*
 * Adds to every channel of a pixel a share of one channel's excess over the green-blue mean,
 * looked up in a table built once per call. A negative excess darkens.
 */
#include "shell/image/channel_boost.h"

#include "shell/image/pixel_loop.h"
#include "shell/image/table.h"

namespace qor {

void BoostChannelExcess(ChannelBoostParams params, const ImageRegion& source, const ImageRegion& destination) {
  // At 50 percent the gain is 64, so an excess of 100 adds 100 * 64 >> 7 = 50.
  const auto gain = static_cast<int64_t>(params.boostAmount * 1.28);
  const auto boost = Tabulate<-255, 255>([&](int64_t excess) { return (excess * gain) >> 7; });
  const auto boostBy = [&](auto channel) {
    ForEachPixel(source, destination, [&](Rgb in) { return in + boost[channel(in) - ((in.g + in.b) >> 1)]; });
  };

  if (params.boostChannel <= 0) return boostBy([](Rgb in) { return in.r; });
  if (params.boostChannel == 1) return boostBy([](Rgb in) { return in.g; });
  boostBy([](Rgb in) { return in.b; });
}

}  // namespace qor
