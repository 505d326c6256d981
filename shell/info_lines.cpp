/*
 * Builds the German info lines from the host's filter record and the acceleration flag, with
 * helpers that name the mode and work out the printed size.
 */
#include "shell/info_lines.h"

#include "shell/format.h"

namespace qor {
namespace {

double PrintedMillimetres(int pixels, Fixed resolution) {
  // Pixels divided by pixels per inch give inches, and 25.4 makes them millimetres: 600 pixels at
  // 300 dpi print 50.8 mm wide. A resolution of zero yields 0.0 instead of a division by zero.
  return resolution == 0 ? 0.0 : pixels / (static_cast<double>(resolution) / kFixedOne) * 25.4;
}

}  // namespace

const char* ImageModeName(ImageMode mode, const char* anyOther) {
  switch (mode) {
    case ImageMode::Rgb:
      return "RGB";
    case ImageMode::Cmyk:
      return "CMYK";
    case ImageMode::Grayscale:
      return "Monochrome";
    default:
      // The caller chooses the word for the remaining modes, so its string must outlive the use of
      // the result.
      return anyOther;
  }
}

const char* AccelerationText(const PluginGlobals& globals) {
  return globals.accelerated ? "Beschleunigung: An" : "Beschleunigung: Aus";
}

InfoLines ImageInfoLines(PluginGlobals& globals, ParameterBlock& /*block*/) {
  const FilterRecord& record = *globals.filterRecord;
  const int width = record.imageSize.h;
  const int height = record.imageSize.v;
  // Blocks are counted with integer division on a fixed 200-pixel grid: 450 x 300 pixels give (300
  // / 200 + 1) * (450 / 200 + 1) = 6.
  return {
      Format("Bild hat %d x %d Pixel bei %d dpi. Druckgröße = %.1f x %.1fmm.", width, height,
             record.imageHRes / kFixedOne, PrintedMillimetres(width, record.imageHRes),
             PrintedMillimetres(height, record.imageVRes)),
      Format("Virtueller Speicher: Bild wird in %d Blöcke segmentiert.", (height / 200 + 1) * (width / 200 + 1)),
      Format("%s.", AccelerationText(globals)),
      Format("Bildmodus = %s.", ImageModeName(record.imageMode, "External")),
  };
}

}  // namespace qor
