// Fever Strokes: contour lines. Light and dark bands follow the blurred image's grey and are laid over the sharp one.

#include <cmath>

#include "filters/filter.h"

namespace qor {
namespace {

struct Params {
  int32_t lineCount = 30;
  int32_t size = 10;
  int32_t contrast = 60;
};

// The blur covers this much more than is read. Near the edge of its source, that changes what a wide blur comes to.
constexpr int32_t kBlurMargin = 4;

// The bands, from -90 to 90. Where they would lie infinitely close, all is dark.
int32_t LineAt(int32_t grey, double levelsPerRadian) {
  return levelsPerRadian == 0 ? -128 : static_cast<int32_t>(std::sin(grey / levelsPerRadian) * 90);
}

int32_t Reach(ParameterBlock& block) { return BlurReach(ParamsOf<Params>(block).size) + kBlurMargin; }

void SetFeverStrokesDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderFeverStrokes(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  const double levelsPerRadian = (120.0 - p.lineCount) * 0.02 + 0.5;
  const int32_t limit = p.contrast / 12;
  const auto stroke =
      Tabulate<256>([&](int32_t grey) { return 3 * std::min(std::max(LineAt(grey, levelsPerRadian), -limit), limit); });

  RenderRegions(globals, block, Reach(block), [&](const ImageRegion& source, const ImageRegion& destination) {
    const OwnedRegion smooth = BlurredCopy(globals, GrowActiveRect(source, kBlurMargin, kBlurMargin), p.size);
    ForEachPixel(source, smooth, destination, [&](Rgb in, Rgb blurred) { return in + stroke[Mean(blurred)]; });
  });
}

void BuildFeverStrokesDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(globals, block,
              {
                  SliderRow{.y = 215, .label = "Kontrast", .count = 100, .suffix = " %", .value = &p.contrast},
                  SliderRow{.y = 245, .label = "Größe", .count = 20, .suffix = " pix", .value = &p.size},
                  SliderRow{.y = 275, .label = "Linienanzahl", .count = 255, .value = &p.lineCount},
              });
}

}  // namespace

extern const Filter kFeverStrokes{SetFeverStrokesDefaults, RenderFeverStrokes, BuildFeverStrokesDialog, Reach};

}  // namespace qor
