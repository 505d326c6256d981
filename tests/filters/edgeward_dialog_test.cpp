// The sharpeners' rows, and how what is set in them reaches the image.

#include <unistd.h>

#include <filesystem>

#include "tests/dialog/user.h"

namespace qor {
namespace {

TEST_CASE("what each dialog starts with") {
  using Shown = std::vector<std::string>;
  const std::vector<int32_t> deviceRows{93, 119, 145, 171, 197, 223};
  const std::vector<int32_t> inputsenseRows{125, 155, 185, 215};
  for (const auto& [device, printer] : std::map<std::string, std::string>{
           {"EdgewardOffset", "60er Raster"}, {"EdgewardColorLaser", "400 dpi"}, {"EdgewardInkjet", "720x720 dpi"}}) {
    const auto shown = [](const std::string& name, const std::vector<int32_t>& rows) {
      Host host(InProcess(FindModule(name)));
      // At 3 dpi the 30 columns span 10 inches, shown as 254 mm, and the 20 rows 169.33 mm, shown
      // as 169.
      Document document{.image = Image(30, 20), .dpi = 3};
      Shown values;
      RunDialog(host, document, {}, [&](User user) {
        for (const int32_t y : rows) values.push_back(user.Sees(ValueOf(y)));
      });
      return values;
    };
    INFO(device);
    CHECK(shown(device, deviceRows) == Shown{"254 mm", "169 mm", "Kleinbild", "normal", printer, "normal"});
    CHECK(shown(device + "Inputsense", inputsenseRows) == Shown{"254 mm", "169 mm", printer, "normal"});
  }
}

TEST_CASE("the viewing distance of a script sets the largest print as the dialog opens") {
  for (const auto& expected : std::map<int32_t, std::string>{
           {1, "266 mm, 400 mm"},
           {2, "266 mm, 400 mm"},
           {3, "533 mm, 800 mm"},
           {4, "666 mm, 1000 mm"},
           {5, "2666 mm, 4000 mm"},
       }) {
    Host host(InProcess(FindModule("EdgewardInkjetInputsense")));
    Document portrait{Image(40, 60)};
    // The script gives the profile, 2, and then the viewing distance. The sides keep the image's
    // 2:3, so at distance 3 a height of 800 mm leaves a width of 533.33 mm, shown as 533.
    RunDialog(host, portrait, {2, expected.first}, [&](User user) {
      user.Click(TrackOf(155, 185));
      CHECK(user.Sees(ValueOf(125)) + ", " + user.Sees(ValueOf(155)) == expected.second);
    });
  }
}

TEST_CASE("a settings file brings back the viewing distance, and with it the largest print, but no print size") {
  const std::string path = std::filesystem::temp_directory_path() / ("qor-edgeward-" + std::to_string(getpid()));
  // Saving and loading both get their path here, so the load reads back what the save wrote. The
  // process id in the name keeps parallel test runs from sharing the file.
  headless::TheDesktop().chooseFile = [&](const std::string&) { return path; };
  Host host(InProcess(FindModule("EdgewardOffset")));
  Document document{.image = Image(60, 40), .dpi = 1};
  RunDialog(host, document, {3}, [](User user) {
    const auto size = [&] { return user.Sees(ValueOf(93)) + ", " + user.Sees(ValueOf(119)); };
    user.Click(kSaveButton);
    // Distance 5 has to be picked before the typing: it lifts the limit to 4000 mm, and 3000 would
    // exceed any lower one.
    user.InPopup(249, [&](User popup) { popup.Drag(Item(5), Item(5)); });
    user.InPopup(275, [&](User popup) { popup.Drag(Item(1), Item(1)); });
    user.Click(FieldOf(93));
    user.Type("3000");
    CHECK(size() == "3000 mm, 2000 mm");

    user.Click(kLoadButton);
    CHECK(user.Sees(PictureOf(249)) == "FILTER_BUTTONUP2_BITMAP1");
    CHECK(user.Sees(PictureOf(275)) == "FILTER_BUTTONUP_BITMAP3");
    // Both 3000 and 2000 exceed the 400 mm that distance 1 allows, so both sides end at that limit
    // and the 3:2 is lost.
    CHECK(size() == "400 mm, 400 mm");
  });
  std::filesystem::remove(path);
}

TEST_CASE("each dialog measures its own image, and the print size set in it feeds the final pass") {
  Host host(InProcess(FindModule("EdgewardOffsetInputsense")));
  const auto check = [&](int32_t level, const std::string& firstLine) {
    // The stripes' edges far outnumber the 57 pairs that 60000 pixels call for, so the detail is
    // the step less one: 80 for a level of 81, 40 for 41. Both images go through one host, so a
    // detail kept from the first would show in the second's info line.
    const Image stripes = PaintImage(300, 200, [&](Point p) { return 50 + p.x / 10 % 2 * level; });
    Document document{stripes};
    const HostResult result = RunDialog(host, document, {}, [&](User user) {
      user.Click(FieldOf(125));
      user.Type("30");
      CHECK(user.Sees(InfoLine(0)) == firstLine);
      user.Click(kOkButton);
    });
    CHECK(result == kSuccess);
    // 300 columns at 250 dpi are 30.48 mm and 200 rows 20.32 mm, both cut to whole millimetres.
    const Document sameSize{.image = stripes, .dpi = 250};  // 30 × 20 mm as well.
    CHECK(Difference(document.image, Filtered("EdgewardOffsetInputsense", sameSize)) == "");
  };
  check(81, "Real Resolution Index: 211, Schärfungsradius = 0.095 = 0.9500 Pixel");
  check(41, "Real Resolution Index: 123, Schärfungsradius = 0.160 = 1.6000 Pixel");
}

}  // namespace
}  // namespace qor
