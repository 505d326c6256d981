// Aged Print: an old black-and-white print, grainy, on paper between cool and warm.

#include "filters/filter.h"
#include "shell/image/channel_boost.h"
#include "shell/image/grain.h"

namespace qor {
namespace {

struct Params {
  int32_t channelUsed = 1;  // The colour that the film is most sensitive to, counted from 1; 0 favours none.
  int32_t contrast = 100;   // How much more sensitive.
  int32_t paperColor = 100;
  int32_t grain = 15;
  int32_t brightness = 50;
};

// The position is the value of `channelUsed`, so the order must match it, with "alle" at 0.
constexpr std::string_view kChannelNames[] = {"alle", "R", "G", "B"};

void SetAgedPrintDefaults(PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); }

void RenderAgedPrint(PluginGlobals& globals, ParameterBlock& block) {
  const auto p = ParamsOf<Params>(block);
  // The boosted channel counts from 0, hence the subtraction. For 0, which favours none, the `max`
  // keeps the index valid and the amount of 0 switches the boost off.
  const ChannelBoostParams sensitivity{
      .boostChannel = std::max(p.channelUsed, 1) - 1,
      .boostAmount = p.channelUsed == 0 ? 0 : p.contrast,
  };
  const int64_t warmth = int64_t{p.paperColor} - 100;
  // Brightens the mean, then tints it. With brightness 50 and paper colour 200, a mean of 100
  // becomes grey 139, then red 152, green 142 and blue 125. At paper colour 100 the shifts are 0
  // and the grey stays neutral.
  const auto print = Tabulate<256>([&](int64_t mean) {
    const int32_t grey = Clamp(mean * (int64_t{p.brightness} + 128) >> 7);
    const auto toned = [&](int64_t shift) { return Clamp(grey * (1024 + shift) >> 10); };
    return Rgb{toned(warmth), toned(warmth >> 2), toned(-warmth)};
  });

  RenderRegions(globals, block, 0, [&](const ImageRegion& source, const ImageRegion& destination) {
    // Has to come first: it fills the destination from the source, and the next two steps work on
    // the destination in place. The grain precedes the table, so it is averaged into the grey and
    // toned with the picture.
    BoostChannelExcess(sensitivity, source, destination);
    AddGrain({p.grain}, destination, destination);
    ForEachPixel(destination, destination, [&](Rgb exposed) { return print[Mean(exposed)]; });
  });
}

void BuildAgedPrintDialog(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<Params>(block);
  BuildDialog(
      globals, block,
      {
          NamedSliderRow{.y = 275, .label = "Verwendeter Kanal", .names = kChannelNames, .value = &p.channelUsed},
          SliderRow{.y = 245, .label = "Kontrast", .count = 200, .suffix = " %", .value = &p.contrast},
          SliderRow{.y = 215, .label = "Papierfarbe", .count = 200, .suffix = "c", .value = &p.paperColor},
          SliderRow{.y = 185, .label = "Körnung", .count = 75, .suffix = " %", .value = &p.grain},
          SliderRow{.y = 155, .label = "Helligkeit", .count = 200, .suffix = " %", .value = &p.brightness},
      });
}

}  // namespace

extern const Filter kAgedPrint{SetAgedPrintDefaults, RenderAgedPrint, BuildAgedPrintDialog};

}  // namespace qor
