/*
 * Formats finished figures as German text. The three reports share the helpers for the radius and
 * image lines and differ in what they can say about the print. The lines are told apart by
 * position, so one without content gets a placeholder instead of being dropped.
 */
#include "filters/sharpen/report.h"

#include "shell/format.h"
#include "shell/info_lines.h"

namespace qor {
namespace {

constexpr const char* kSharpEnough = "Warnung: Bild scharf genug!";
constexpr const char* kNothing = " --- ";

// The index comes in as text so that `DeviceReport` can pass dashes for it. A radius of 2 pixels
// at 0.1 mm per pixel reads "0.200 = 2.0000 Pixel".
std::string RadiusLine(const Figures& figures, const std::string& index) {
  const double sharpenRadiusMm = figures.sharpenRadius * figures.mmPerPixel;
  return Format("Real Resolution Index: %s, Schärfungsradius = %.3f = %.4f Pixel", index.c_str(), sharpenRadiusMm,
                figures.sharpenRadius);
}

std::string MeasuredRadiusLine(const Figures& figures) {
  return RadiusLine(figures, Format("%d", figures.realResolutionIndex));
}

// The bounds are inclusive and tested in ascending order: 100 still gets the best word, 101 the
// second.
const char* PrintRatingWord(int32_t printRating) {
  if (printRating <= 100) return "optimale Schärfe";
  if (printRating <= 150) return "gute Detailauflösung";
  if (printRating <= 200) return "ausreichende Details";
  if (printRating <= 250) return "mangelhafte Auflösung";
  return "Bild wird unscharf!";
}

std::string ImageLine(const Figures& figures, const PluginGlobals& globals) {
  return Format("Größe = %dx%d Pixel, %.2f dpi, Farbmodus = %s, %s", figures.width, figures.height, figures.printDpi,
                ImageModeName(globals.filterRecord->imageMode, "Extern"), AccelerationText(globals));
}

std::string Warnings(const Figures& figures) {
  std::string warnings;
  // With 200 dpi recommended, the first warning appears below 70 dpi and the second above 600.
  // Each text but the last ends in a space, so that several can follow one another.
  if (figures.printDpi < figures.recommendedDpi * 0.35) warnings += "Warnung: Bild hat extrem wenig dpi! ";
  if (figures.printDpi > figures.recommendedDpi * 3) warnings += "Warnung: Bild sehr hoch aufgelöst! ";
  if (figures.printRating > 300) warnings += "WARNUNG: Unscharfer Druck! ";
  if (figures.sharpEnough) warnings += kSharpEnough;
  return warnings.empty() ? "Keine Warnungen." : warnings;
}

}  // namespace

// `DeviceModel` leaves `sharpEnough` false, so that warning cannot appear here.
InfoLines DeviceReport(const Figures& figures, const PluginGlobals& globals) {
  return {
      RadiusLine(figures, "---"),
      "Druckinformation ohne Inputsense nicht verfügbar.",
      ImageLine(figures, globals),
      Warnings(figures),
  };
}

InfoLines InputsenseReport(const Figures& figures, const PluginGlobals& globals) {
  return {
      MeasuredRadiusLine(figures),
      Format("Bild wird auf %d%% der empfohlenen Fläche gedruckt - %s", figures.printRating,
             PrintRatingWord(figures.printRating)),
      ImageLine(figures, globals),
      Warnings(figures),
  };
}

// Must not use `Warnings`: the screen model leaves `recommendedDpi` at 0, so its 72 dpi would be
// reported as far too high.
InfoLines InternetReport(const Figures& figures, const PluginGlobals& globals) {
  return {
      MeasuredRadiusLine(figures),
      kNothing,
      ImageLine(figures, globals),
      figures.sharpEnough ? kSharpEnough : kNothing,
  };
}

}  // namespace qor
