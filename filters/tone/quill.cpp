// Quill: gives each channel a black point and a white point of its own, from one of five sets of inks.

#include <algorithm>

#include "filters/filter.h"
#include "shell/image/channel_tables.h"

namespace qor {
namespace {

struct Params {
  int32_t strength = 50;  // 40 gives the set as it is; more overshoots it.
  int32_t colorSet = 1;
};

struct ColorSet {
  Rgb black, white;
};

constexpr int32_t kColorSetCount = 5;
// A point may lie outside 0..255, which makes the curve pass the end of the range early: at
// strength 40, red in the third set reaches 255 at level 224. colorSet counts by this order, so
// moving a set changes what a stored value selects.
constexpr ColorSet kColorSets[kColorSetCount] = {
    {.black = {0, 0, 50}, .white = {255, 255, 205}},    {.black = {80, 40, 20}, .white = {255, 235, 225}},
    {.black = {50, 0, 0}, .white = {285, 255, 205}},    {.black = {20, 20, -20}, .white = {250, 220, 260}},
    {.black = {-30, 35, 50}, .white = {285, 230, 205}},
};

void SetQuillDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderQuill(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  // The value counts from 1; one outside 1..5 takes the nearest set instead of reading past the
  // array.
  const ColorSet& set = kColorSets[std::clamp(p.colorSet, 1, kColorSetCount) - 1];
  const auto curve = [&](int32_t level, int32_t black, int32_t white) {
    const int64_t mapped = black + level * (white - black) / 256;
    // A strength of 40 cancels out and leaves the mapped level, and 0 leaves the level as it was.
    // At 50, a blue of 0 in the first set is mapped to 50 and ends at 50 * 50 / 40 = 62.
    return (40 * level + p.strength * (mapped - level)) / 40;
  };
  const auto curves = TabulateChannels<0, 255>(curve, set.black, set.white);
  RenderPixels(globals, block, [&](Rgb in) { return curves[in]; });
}

void BuildQuillDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(globals, block,
              {
                  PopupRow{.y = 245, .label = "Farbset", .count = kColorSetCount, .value = &p.colorSet},
                  SliderRow{.y = 275, .label = "Stärke", .count = 100, .suffix = " %", .value = &p.strength},
              });
}

}  // namespace

extern const Filter kQuill{SetQuillDefaults, RenderQuill, BuildQuillDialog};

}  // namespace qor
