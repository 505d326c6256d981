// Fever Visions: false colours from bitwise combinations of the blurred image's channels.

#include <functional>

#include "filters/filter.h"

namespace qor {
namespace {

struct Params {
  int32_t colorSet = 1;
  int32_t blur = 35;  // In sevenths of a pixel.
};

// Each combination is the mean of three, taken with both operands raised by 0 and by these two offsets. That softens
// the edges where a bit flips. The operands keep their ninth bit.
struct ChannelOffsets {
  int32_t first, second;

  template <class Operator>
  int32_t Combine(Operator combine, int32_t a, int32_t b) const {
    return Mean({combine(a, b), combine(a + first, b + first), combine(a + second, b + second)});
  }

  int32_t Or(int32_t a, int32_t b) const { return Combine(std::bit_or{}, a, b); }
  int32_t Xor(int32_t a, int32_t b) const { return Combine(std::bit_xor{}, a, b); }
  int32_t And(int32_t a, int32_t b) const { return Combine(std::bit_and{}, a, b); }
  int32_t OrMask(int32_t a, int32_t mask) const { return Mean({a | mask, (a + first) | mask, (a + second) | mask}); }
};

// The smoother the image, the wider the same offsets would spread an edge.
ChannelOffsets OffsetsFor(int32_t radius) {
  if (radius >= 7) return {1, 2};
  if (radius >= 5) return {1, 3};
  if (radius >= 3) return {2, 4};
  return {2, 5};
}

int32_t BlurRadius(const Params& p) { return p.blur / 7; }

void SetFeverVisionsDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderFeverVisions(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  const int32_t radius = BlurRadius(p);
  const ChannelOffsets bits = OffsetsFor(radius);
  const auto render = [&](auto colors) {
    RenderPixelsWithBlur(globals, block, radius, [=](Rgb, Rgb blurred) { return colors(blurred); });
  };
  const auto fifthSet = [=](Rgb c) { return Rgb{bits.OrMask(c.r, 50), bits.And(c.g, c.r), bits.Xor(c.g, c.b)}; };

  switch (p.colorSet) {
    case 1:
      return render([=](Rgb c) { return Rgb{bits.Or(c.r, c.b), bits.Xor(c.g, c.b), bits.And(c.g, c.r)}; });
    case 2:
      return render([=](Rgb c) { return Rgb{bits.Xor(c.g, c.b), bits.And(c.g, c.r), bits.Or(c.r, c.b)}; });
    case 3:
      return render([=](Rgb c) { return Rgb{bits.Or(c.g, c.r), bits.And(c.g, c.r), bits.Xor(c.g, c.b) / 2 + 100}; });
    case 4:
      return render([=](Rgb c) { return 255 - Rgb{bits.Or(c.g, c.r), bits.And(c.g, c.r), bits.Xor(c.g, c.b)}; });
    case 5:
      return render(fifthSet);
    case 6:
      return render([=](Rgb c) {
        const Rgb fifth = Clamp(fifthSet(c));
        return 2 * fifth.r - fifth;  // Mirrored about its red.
      });
    default:
      return;  // An unknown set writes nothing.
  }
}

void BuildFeverVisionsDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(globals, block,
              {
                  SliderRow{.y = 245, .label = "Blur", .count = 100, .suffix = " %", .value = &p.blur},
                  PopupRow{.y = 275, .label = "Farbset", .count = 6, .value = &p.colorSet},
              });
}

}  // namespace

extern const Filter kFeverVisions{SetFeverVisionsDefaults, RenderFeverVisions, BuildFeverVisionsDialog,
                                  BlurReachOf<Params, BlurRadius>};

}  // namespace qor
