// The rows of the tone filters' dialogs: where they are, what they are called and which parameter each shows.

#include <map>
#include <string>
#include <vector>

#include "tests/dialog/user.h"

namespace qor {
namespace {

// A row without a slider, such as "Farbe", gives only its height and label. Its other two texts
// then stay empty, and the test skips the value checks for it.
struct Row {
  int32_t y;
  std::string label;
  std::string shown;  // With the values 11, 22, 33, 44 and 55 from a script.
  std::string atEnd;  // After a click on the end of its track.
};

// The modules of one layout must agree in every caption, value and range, because each of them is
// checked against the same rows.
struct Layout {
  std::vector<std::string> modules;
  std::vector<Row> rows;
};

// Every caption on the left of the rows, by its height.
std::map<int32_t, std::string> Captions(User user) {
  std::map<int32_t, std::string> captions;
  for (const auto& [at, mark] : user.window->marks) {
    // The upper bound is exclusive. The window of heights takes in the rows at 215, 245 and 275
    // and leaves out whatever stands above or below them in the same column.
    if (at.first == 17 && at.second >= 200 && at.second < 310) captions[at.second] = mark.content;
  }
  return captions;
}

TEST_CASE("each tone filter's rows show their parameters and run to the ends of their ranges") {
  const Layout layouts[] = {
      {{"TonalLensRed", "TonalLensGreen", "TonalLensBlue", "TonalLensCyan", "TonalLensMagenta", "TonalLensYellow"},
       {{215, "Helligkeit", "33 %", "200 %"}, {245, "Kontrast", "22 %", "200 %"}, {275, "Spektrum", "11c", "200c"}}},
      {{"MonoRender"},
       {{215, "Helligkeit", "33 %", "200 %"},
        {245, "Filterstärke", "22 %", "200 %"},
        {275, "Spektrum", "11°", "360°"}}},
      {{"DimCore", "BrightCore"},
       {{215, "Verzerren", "33 %", "100 %"},
        {245, "Deckkraft", "22 %", "75 %"},
        {275, "Größe der Mitte", "11 %", "100 %"}}},
      {{"ChromaLift"},
       {{215, "Helligkeit", "11 %", "100 %"},
        {245, "Sättigung", "22 %", "100 %"},
        {275, "Farben ändern", "33 %", "100 %"}}},
      {{"GlintEmber"}, {{245, "Brillianz", "22 %", "200 %"}, {275, "Wärme", "11 %", "200 %"}}},
      {{"GlareCut"}, {{245, "Filter drehen", "22°", "180°"}, {275, "Stärke", "11 %", "200 %"}}},
      {{"PaletteShaper"}, {{215, "Farbe"}, {245, "Kontrast", "22 %", "100 %"}, {275, "Sättigung", "11 %", "100 %"}}},
      {{"Quill"}, {{245, "Farbset"}, {275, "Stärke", "11 %", "100 %"}}},
  };
  for (const Layout& layout : layouts) {
    for (const std::string& name : layout.modules) {
      INFO(name);
      Host host(InProcess(FindModule(name)));
      Document document{Image(30, 20)};
      // Quill's second value picks a picture, not an amount, so it gets 2, which has to show
      // FILTER_BUTTONUP_BITMAP2. For the others the values differ from each other, so a row bound
      // to the wrong parameter shows the wrong number.
      const Values values = name == "Quill" ? Values{11, 2} : Values{11, 22, 33, 44, 55};
      RunDialog(host, document, values, [&](User user) {
        std::map<int32_t, std::string> expected;
        for (const Row& row : layout.rows) expected[row.y] = row.label;
        // Comparing whole maps makes an extra caption fail as well as a missing one.
        CHECK(Captions(user) == expected);
        for (const Row& row : layout.rows) {
          if (row.shown.empty()) continue;
          INFO(row.label);
          CHECK(user.Sees(ValueOf(row.y)) == row.shown);
          // The opening value has to be read before this click, which moves the slider.
          user.Click(TrackOf(row.y, 185));
          CHECK(user.Sees(ValueOf(row.y)) == row.atEnd);
        }
        if (name == "Quill") CHECK(user.Sees(PictureOf(245)) == "FILTER_BUTTONUP_BITMAP2");
        // The patch is read after the sliders were moved, so it also shows that their clicks leave
        // the colour alone. Green is the fourth value and blue the third.
        if (name == "PaletteShaper") CHECK(user.MarkAt({143, 220}).ink == Ink{55, 44, 33});  // Red is the fifth.
        user.Click(kCancelButton);
      });
    }
  }
}

}  // namespace
}  // namespace qor
