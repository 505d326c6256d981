#include "shell/image/grain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "shell/image/pixel_loop.h"
#include "shell/image/table.h"

namespace qor {
namespace {

// The sum of three dice from one step of a 64-bit linear congruential generator. It is our own because the C library's
// is shared with the host.
class Dice {
 public:
  Dice(uint64_t seed, uint32_t faces) : state_(seed), faces_(faces) { Roll(); }

  int32_t Roll() {
    state_ = state_ * 6364136223846793005U + 1442695040888963407U;
    const auto die = [&](int shift) { return static_cast<uint16_t>(state_ >> shift) * faces_ >> 16; };
    return static_cast<int32_t>(die(48) + die(32) + die(16));
  }

 private:
  uint64_t state_;
  uint32_t faces_;
};

}  // namespace

void AddGrain(GrainParams params, const ImageRegion& source, const ImageRegion& destination) {
  const int64_t amount = params.grainAmount;
  const auto faces = static_cast<uint32_t>(std::min<int64_t>(2 * std::abs(amount), 0x8000));
  auto offset = [dice = Dice(std::time(nullptr), faces), middle = Saturate(3 * amount)]() mutable {
    return dice.Roll() - middle;
  };

  if (source.rate == 1) {
    return ForEachPixel(source, destination, [offset](Rgb in) mutable { return in + offset(); });
  }
  // A preview pixel stands for many, whose grain would partly cancel out.
  const double damping = std::sqrt(source.rate);
  ForEachPixel(source, destination, [&](Rgb in) { return in + static_cast<int32_t>(offset() / damping); });
}

}  // namespace qor
