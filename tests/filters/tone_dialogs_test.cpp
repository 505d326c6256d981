// The rows of the tone filters' dialogs: what each shows, which value it is bound to and how far it goes.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/headless/messages.h"
#include "tests/dialog/user.h"

namespace qor {
namespace {

// The two texts are checked in this order, with a click between them. The unit is part of the
// text, so a wrong unit fails like a wrong number.
struct SliderShown {
  int32_t y;
  std::string value;    // Of the setting that the dialog opens with.
  std::string highest;  // After a click at the far end of the track.
};

// The height is that of the row's caption; PatchOf turns it into a point inside the colour patch.
struct SwatchShown {
  int32_t y;
  Ink color;
};

struct PopupShown {
  int32_t y;
  std::string picture;
};

constexpr int32_t kCaptionX = 17;
// The row at 155 has its patch read at {143, 160}, five below the caption's height.
constexpr Point PatchOf(int32_t y) { return {143, y + 5}; }

TEST_CASE("each row's caption, value and range") {
  using Captions = std::map<int32_t, std::string>;
  const Captions rampCaptions{
      {185, "Horizont drehen"}, {215, "Deckkraft"}, {245, "Vertikal schieben"}, {275, "Blende"}};
  // The rows run against the order of the values: with 11, 22, 33 and 44 the lowest row shows the
  // first and the row at 185 the fourth.
  const std::vector<SliderShown> rampSliders{
      {185, "44°", "360°"}, {215, "33 %", "100 %"}, {245, "22 %", "100 %"}, {275, "11 mm", "26 mm"}};
  // The argument is a copy, so the shared ramp captions stay as they are. Inserting never replaces
  // a key, so a caption given by the caller would win over a ramp caption at the same height; the
  // heights 125 and 155 are free.
  const auto withSwatches = [&](Captions captions) {
    captions.insert(rampCaptions.begin(), rampCaptions.end());
    return captions;
  };
  // Members left out at the end of an entry are empty, so their loops check nothing. Values within
  // an entry differ from each other, which exposes swapped bindings: LightStrip opens with 37 and
  // 71, and the lower row must show the 37.
  const struct {
    std::vector<std::string_view> names;
    Values values;
    Captions captions;
    std::vector<SliderShown> sliders;
    std::vector<SwatchShown> swatches;
    std::vector<PopupShown> popups;
  } families[] = {
      {{"LightStrip"},
       {37, 71},
       {{245, "Sättigung"}, {275, "Helligkeit"}},
       {{245, "71 %", "200 %"}, {275, "37 %", "100 %"}},
       {}},
      {{"PurePunch"},
       {37, 71},
       {{245, "Kontrast"}, {275, "Helligkeit"}},
       {{245, "71 %", "200 %"}, {275, "37 %", "200 %"}},
       {}},
      {{"Fadeband0h", "Fadeband32h", "Fadeband33h", "Fadeband38h", "Fadeband51h", "Fadeband94h", "Fadeband201h",
        "Fadeband213h", "Fadeband220h", "Fadeband335h", "Fadeband354h", "TwintoneFilterBrown",
        "TwintoneFilterGreenBrown", "TwintoneFilterVioletPink", "TwintoneFilterMoss"},
       {11, 22, 33, 44},
       rampCaptions,
       rampSliders,
       {}},
      {{"FadebandUserDefined"},
       {11, 22, 33, 44, 7, 8, 9},
       withSwatches({{155, "Farbe"}}),
       rampSliders,
       {{155, {7, 8, 9}}}},
      {{"TwintoneFilterUserDefined"},
       {11, 22, 33, 44, 1, 2, 3, 4, 5, 6},
       withSwatches({{125, "Farbe 1"}, {155, "Farbe 2"}}),
       rampSliders,
       {{125, {1, 2, 3}}, {155, {4, 5, 6}}}},
      {{"TonalLensRed", "TonalLensGreen", "TonalLensBlue", "TonalLensCyan", "TonalLensMagenta", "TonalLensYellow"},
       {11, 22, 33},
       {{215, "Helligkeit"}, {245, "Kontrast"}, {275, "Spektrum"}},
       {{215, "33 %", "200 %"}, {245, "22 %", "200 %"}, {275, "11c", "200c"}}},
      {{"MonoRender"},
       {11, 22, 33},
       {{215, "Helligkeit"}, {245, "Filterstärke"}, {275, "Spektrum"}},
       {{215, "33 %", "200 %"}, {245, "22 %", "200 %"}, {275, "11°", "360°"}}},
      {{"DimCore", "BrightCore"},
       {11, 22, 33},
       {{215, "Verzerren"}, {245, "Deckkraft"}, {275, "Größe der Mitte"}},
       {{215, "33 %", "100 %"}, {245, "22 %", "75 %"}, {275, "11 %", "100 %"}}},
      {{"ChromaLift"},
       {11, 22, 33},
       {{215, "Helligkeit"}, {245, "Sättigung"}, {275, "Farben ändern"}},
       {{215, "11 %", "100 %"}, {245, "22 %", "100 %"}, {275, "33 %", "100 %"}}},
      {{"GlintEmber"},
       {11, 22},
       {{245, "Brillianz"}, {275, "Wärme"}},
       {{245, "22 %", "200 %"}, {275, "11 %", "200 %"}}},
      {{"GlareCut"},
       {11, 22},
       {{245, "Filter drehen"}, {275, "Stärke"}},
       {{245, "22°", "180°"}, {275, "11 %", "200 %"}}},
      {{"PaletteShaper"},
       {11, 22, 33, 44, 55},
       {{215, "Farbe"}, {245, "Kontrast"}, {275, "Sättigung"}},
       {{245, "22 %", "100 %"}, {275, "11 %", "100 %"}},
       {{215, {55, 44, 33}}}},  // Red is the fifth.
      {{"Quill"},
       {11, 2},
       {{245, "Farbset"}, {275, "Stärke"}},
       {{275, "11 %", "100 %"}},
       {},
       {{245, "FILTER_BUTTONUP_BITMAP2"}}},
  };
  for (const auto& family : families) {
    for (const std::string_view name : family.names) {
      INFO(name);
      // Each name gets its own host and document, so the slider clicks made for one module are not
      // made on the document of the next.
      Host host(InProcess(FindModule(name)));
      Document document{Image(30, 20)};
      RunDialog(host, document, family.values, [&](User user) {
        Captions captions;
        for (const auto& [at, mark] : user.window->marks) {
          // Marks count at any height here, so a caption on a row that the family does not list
          // fails the comparison.
          if (at.first == kCaptionX) captions[at.second] = mark.content;
        }
        CHECK(captions == family.captions);
        // Patches and pictures are checked before the slider loop, while the dialog still shows
        // the values it was opened with.
        for (const SwatchShown& swatch : family.swatches) CHECK(user.MarkAt(PatchOf(swatch.y)).ink == swatch.color);
        for (const PopupShown& popup : family.popups) CHECK(user.Sees(PictureOf(popup.y)) == popup.picture);
        for (const SliderShown& slider : family.sliders) {
          INFO("row ", slider.y);
          CHECK(user.Sees(ValueOf(slider.y)) == slider.value);
          user.Click(TrackOf(slider.y, 185));
          CHECK(user.Sees(ValueOf(slider.y)) == slider.highest);
        }
      });
    }
  }
}

// The title in this filter's files has a colon that its menu title lacks.
TEST_CASE("Fadeband User Defined loads only its own files, and shows their colour at once") {
  // mkdtemp replaces the six X in place, so the name must end in them and the string must be
  // writable. The path of the settings file can be built only after that call.
  std::string folder = std::filesystem::temp_directory_path() / "qor-XXXXXX";
  REQUIRE(mkdtemp(folder.data()));
  const std::string path = folder + "/colour.qor";
  // Resizing pads the title with zero bytes to 81, and the stream writes those too. With the three
  // letters before it and seven values of four bytes behind it, the file has 3 + 81 + 28 = 112
  // bytes. The stream closes when the lambda returns, so the file is complete before the load
  // button is clicked, and a second call overwrites the first.
  const auto put = [&](std::string title) {
    title.resize(81);
    std::ofstream file(path, std::ios::binary);
    file << "qor" << title;
    for (const int32_t value : {15, 50, 30, 180, 1, 2, 300}) file.write(reinterpret_cast<const char*>(&value), 4);
  };
  headless::TheDesktop().chooseFile = [&](const std::string&) { return path; };
  Host host(InProcess(FindModule("FadebandUserDefined")));
  Document document{Image(30, 20)};
  RunDialog(host, document, {}, [&](User user) {
    put("Fadeband User Defined");
    user.Click(kLoadButton);
    CHECK(headless::TakeMessages() ==
          std::vector<headless::Message>{{"This file was created by the\n Fadeband User Defined filter!", "Error"}});
    // The refused file must leave the colour untouched. Had its values been taken, the patch would
    // show {1, 2, 44} here already, as it does after the accepted load below.
    CHECK(user.MarkAt(PatchOf(155)).ink == Ink{160, 200, 70});

    put("Fadeband: User Defined");
    user.Click(kLoadButton);
    // 300 is 256 + 44, so 44 is left for blue.
    CHECK(user.MarkAt(PatchOf(155)).ink == Ink{1, 2, 44});  // The patch shows the low byte of 300.
    user.Click(kOkButton);
  });
  // The recorded settings keep the full 300. Only the patch cuts it to a byte, and the order is
  // that of the values in the file.
  CHECK(host.recorded == testhost::NumberedParameters({15, 50, 30, 180, 1, 2, 300}));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qor
