/*
 * Builds the dialogs of the sharpening filters from a common set of rows, each bound to a field of
 * the block's `SharpenParams`. The device decides whether the printer row offers named resolutions
 * or a screen ruling. Width and height are linked so that moving one sets the other, and the
 * viewing distance sets the range of both.
 */
#include "filters/sharpen/dialogs.h"

#include "dialog/rows.h"
#include "dialog/slider.h"
#include "filters/sharpen/params.h"
#include "filters/sharpen/truncate.h"

namespace qor {
namespace {

// The print keeps the image's proportions, as far as the other side's slider reaches.
void OnPrintWidthChanged(int32_t widthMm, std::span<Slider* const> links, const PluginGlobals& globals) {
  const Point16 size = globals.filterRecord->imageSize;
  // An image of 3000 by 2000 pixels turns a width of 150 mm into a height of 100. The cast is
  // needed, as whole numbers would divide to 0. Without `Notify::No` the height would answer back,
  // and truncation would shift the side being moved: 100 gives 66, which gives 99.
  links[0]->SetIndex(Truncate(widthMm * (static_cast<double>(size.v) / size.h)), Slider::Notify::No);
}

void OnPrintHeightChanged(int32_t heightMm, std::span<Slider* const> links, const PluginGlobals& globals) {
  const Point16 size = globals.filterRecord->imageSize;
  links[0]->SetIndex(Truncate(heightMm * (static_cast<double>(size.h) / size.v)), Slider::Notify::No);
}

void OnViewingDistanceChanged(int32_t choice, std::span<Slider* const> links, const PluginGlobals& /*globals*/) {
  // Both sides are treated alike, so the order of the links does not matter here. A large box,
  // choice 3, allows 800 mm.
  for (Slider* side : links) side->SetRange(ViewingDistanceOf(choice).largestPrintMm);
}

// The range starts as that of a book. The link names the other slider by the value it edits, and
// `OnPrintWidthChanged` expects it to be the first.
Row PrintWidthRow(int32_t y, SharpenParams& p) {
  return SliderRow{
      .y = y,
      .label = "Bildbreite",
      .count = kBook.largestPrintMm,
      .suffix = " mm",
      .value = &p.printWidthMm,
      .links = {&p.printHeightMm},
      .onChange = OnPrintWidthChanged,
  };
}

Row PrintHeightRow(int32_t y, SharpenParams& p) {
  return SliderRow{
      .y = y,
      .label = "Bildhöhe",
      .count = kBook.largestPrintMm,
      .suffix = " mm",
      .value = &p.printHeightMm,
      .links = {&p.printWidthMm},
      .onChange = OnPrintHeightChanged,
  };
}

// The names are a view into `scale`, not a copy, so the scale must outlive the row. The value is a
// position in that list, the same one that `Scale::Factor` takes.
Row ScaleRow(int32_t y, std::string_view label, const Scale& scale, int32_t& value) {
  return NamedSliderRow{.y = y, .label = label, .names = scale.Names(), .value = &value};
}

// `p.printer` changes its meaning with the device: a position among the resolutions, or the ruling
// itself for a press. The default 2 of a colour laser is 400 dpi, while the 60 of offset is a
// ruling of 60.
Row PrinterRow(int32_t y, const Device& device, SharpenParams& p) {
  if (device.resolutions) return ScaleRow(y, "Drucker", *device.resolutions, p.printer);
  return SliderRow{.y = y, .label = "Drucker", .count = 140, .suffix = "er Raster", .value = &p.printer};
}

Row PrintQualityRow(int32_t y, const Device& device, SharpenParams& p) {
  return ScaleRow(y, "Druckqualität", device.printQualities, p.printQuality);
}

Row ViewingDistanceRow(int32_t y, SharpenParams& p) {
  // `ViewingDistanceOf` knows choices 2 to 5 and treats any other as a book.
  return PopupRow{
      .y = y,
      .label = "Augenabstand",
      .count = 5,
      .pictures = PopupPictures::Second,
      .value = &p.viewingDistance,
      .links = {&p.printHeightMm, &p.printWidthMm},
      .onChange = OnViewingDistanceChanged,
  };
}

Row ProfileRow(int32_t y, SharpenParams& p) {
  return PopupRow{.y = y, .label = "Persönliches Profil", .count = 3, .value = &p.profile};
}

}  // namespace

void BuildEdgewardDeviceDialog(const Device& device, PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<SharpenParams>(block);
  BuildDialog(globals, block,
              {
                  PrintWidthRow(93, p),
                  PrintHeightRow(119, p),
                  ScaleRow(145, "Bildquelle ", kImageSources, p.imageSource),
                  ScaleRow(171, "Bildqualität", kImageQualities, p.imageQuality),
                  PrinterRow(197, device, p),
                  PrintQualityRow(223, device, p),
                  ViewingDistanceRow(249, p),
                  ProfileRow(275, p),
              });
}

// Leaves out the image's source and quality, which only `BuildEdgewardDeviceDialog` asks for.
void BuildEdgewardInputsenseDialog(const Device& device, PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<SharpenParams>(block);
  BuildDialog(globals, block,
              {
                  PrintWidthRow(125, p),
                  PrintHeightRow(155, p),
                  PrinterRow(185, device, p),
                  PrintQualityRow(215, device, p),
                  ViewingDistanceRow(245, p),
                  ProfileRow(275, p),
              });
}

// Asks for neither print size nor device, so only the profile is left to choose.
void BuildEdgewardInternetInputsenseDialog(PluginGlobals& globals, ParameterBlock& block) {
  BuildDialog(globals, block, {ProfileRow(275, ParamsOf<SharpenParams>(block))});
}

}  // namespace qor
