// The rows of the photographic and abstract looks' dialogs: where they are, what they say, how far they go and how
// focus walks them.

#include "tests/dialog/user.h"

namespace qor {
namespace {

using testhost::NumberedParameters;

// One row of a dialog, found by its height in the window. For a selector the two ends hold the
// name of the picture shown instead of a number.
struct ShownRow {
  int32_t y;
  std::string_view label;
  std::string_view atMost, atLeast;  // What it shows at either end.
};

struct Family {
  std::vector<std::string_view> names;
  std::vector<ShownRow> rows;
  // What is kept can differ in order and in size from what the rows show. WarmGlowQuick keeps 300
  // for one of its two rows, though both read 100 %.
  Values most, least;             // What the ends of the rows keep, in the order of the scripting keys.
  std::vector<int32_t> tabOrder;  // The rows with a number field, as Enter visits them.
};

// The rows whose number field has the keyboard focus.
std::string Focused(User user, const Family& family) {
  // A focused field is drawn on black paper. Every focused row is listed, so two fields with the
  // focus at once would fail the comparison with a single row.
  std::string focused;
  for (const ShownRow& row : family.rows) {
    const Mark mark = user.MarkAt(ValueOf(row.y));
    if (!mark.content.empty() && mark.paper == kBlackInk) focused += std::to_string(row.y) + " ";
  }
  return focused;
}

// Each row as "y label: value", from top to bottom; the value is the number or name at the row's end, or the picture
// of a selector.
std::string Shown(User user) {
  std::string rows;
  for (const auto& [at, mark] : user.window->marks) {
    // Labels are told from other marks by their place alone: x at 17 and y above 300.
    if (at.first != 17 || at.second >= 300 || mark.content == "triangle") continue;  // Labels, not thumbs.
    const int32_t y = at.second;
    const std::string picture = user.Sees(PictureOf(y));
    // The picture goes first, and the text at the row's end is read only where no picture is
    // drawn.
    rows += std::to_string(y) + " " + mark.content + ": " + (picture.empty() ? user.Sees(ValueOf(y)) : picture) + "\n";
  }
  return rows;
}

// The rows are listed from top to bottom, while the kept values follow the scripting keys. For
// FeverVisions the set, 1 to 6, comes first in the values though its row is the lower one. An
// empty tab order, as for Twofold, means that there is no number field to visit.
TEST_CASE("each look's rows: their places, labels, ends and the order of their number fields") {
  const std::string_view kPopupD = "FILTER_BUTTONUP_BITMAP4", kPopupA = "FILTER_BUTTONUP_BITMAP1";
  const Family families[] = {
      {{"DreamSoften"}, {{275, "Stärke", "100 %", "0 %"}}, {100}, {0}, {275}},
      {{"HazeguardFilter"}, {{275, "Stärke", "200 %", "0 %"}}, {200}, {0}, {275}},
      {{"Twofold"}, {{275, "Farbe", "", ""}}, {INT32_MAX, INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN, INT32_MIN}},
      {{"AgedPrint"},
       {{155, "Helligkeit", "200 %", "0 %"},
        {185, "Körnung", "75 %", "0 %"},
        {215, "Papierfarbe", "200c", "0c"},
        {245, "Kontrast", "200 %", "0 %"},
        {275, "Verwendeter Kanal", "B", "alle"}},
       {3, 200, 200, 75, 200},
       {0, 0, 0, 0, 0},
       {245, 215, 185, 155}},
      {{"WarmGlow"},
       {{95, "Sättigungskorrektur", "200 %", "0 %"},
        {125, "CCR Effekt", "100 %", "0 %"},
        {155, "Licht-Algorithmus", kPopupD, kPopupA},
        {185, "Lichtstärke", "100 %", "0 %"},
        {215, "Radius", "29 pix", "0 pix"},
        {245, "Prefilter", "Kombination", "Helligkeitsverlauf"},
        {275, "Prefilter-Stärke", "200 %", "0 %"}},
       {7, 200, 29, 300, 4, 100, 200},
       {0, 0, 0, 0, 1, 0, 0},
       {95, 125, 185, 215, 275}},
      {{"WarmGlowQuick"},
       {{245, "CCR Effekt", "100 %", "0 %"}, {275, "Lichtstärke", "100 %", "0 %"}},
       {300, 100},
       {0, 0},
       {275, 245}},
      {{"GreyDawn", "GreyDawnViolet", "GreyDawnSepia", "GreyDawnBlue"},
       {{185, "Körnung", "50", "0"},
        {215, "Helligkeit", "50 %", "0 %"},
        {245, "Schmieren", "29 pix", "0 pix"},
        {275, "Farbe", "100 %", "0 %"}},
       {100, 29, 50, 50},
       {0, 0, 0, 0},
       {185, 215, 245, 275}},
      {{"Moonwash", "MoonwashGreen", "MoonwashViolet", "MoonwashSepia", "MoonwashBlue"},
       {{215, "Farbe", "100 %", "0 %"}, {245, "Blur", "34 pix", "0 pix"}, {275, "Helligkeit", "100 %", "0 %"}},
       {100, 34, 100},
       {0, 0, 0},
       {215, 245, 275}},
      {{"FeverVisions"},
       {{245, "Blur", "100 %", "0 %"}, {275, "Farbset", "FILTER_BUTTONUP_BITMAP6", "FILTER_BUTTONUP_BITMAP1"}},
       {6, 100},
       {1, 0},
       {245}},
      {{"ToneFlip"},
       {{245, "Methode", "FILTER_BUTTONUP_BITMAP6", "FILTER_BUTTONUP_BITMAP1"}, {275, "Wartezeit", "100 sek", "0 sek"}},
       {100, 6},
       {0, 1},
       {275}},
      {{"StepCascade"},
       {{215, "Kontrast", "150 %", "0 %"}, {245, "Stufengröße", "100 %", "0 %"}, {275, "Farbe", "200 %", "0 %"}},
       {200, 100, 150},
       {0, 0, 0},
       {215, 245, 275}},
      {{"ChalkWash"},
       {{215, "Blende", "26 mm", "0 mm"}, {245, "Kontrast", "100 %", "0 %"}, {275, "Helligkeit", "100 %", "0 %"}},
       {100, 100, 26},
       {0, 0, 0},
       {215, 245, 275}},
      {{"HeatSight"},
       {{215, "Größe Zentrum", "100 %", "0 %"}, {245, "Blur", "100 %", "0 %"}, {275, "Farbe", "255c", "0c"}},
       {255, 100, 100},
       {0, 0, 0},
       {215, 245, 275}},
      {{"PosterBurst"},
       {{215, "Sättigung", "300 %", "0 %"}, {245, "Helligkeit", "100 %", "0 %"}, {275, "Größe", "200 %", "0 %"}},
       {200, 100, 300},
       {0, 0, 0},
       {215, 245, 275}},
      {{"FeverStrokes"},
       {{215, "Kontrast", "100 %", "0 %"}, {245, "Größe", "19 pix", "0 pix"}, {275, "Linienanzahl", "255", "0"}},
       {255, 19, 100},
       {0, 0, 0},
       {215, 245, 275}},
  };
  // Every name runs twice, once from far above its ranges and once from far below, and both the
  // dialog and the recorded step must show the limits.
  for (const Family& family : families) {
    for (const std::string_view name : family.names) {
      for (const bool atMost : {true, false}) {
        INFO(name, atMost ? std::string(" at most") : std::string(" at least"));
        std::string expected;
        for (const ShownRow& row : family.rows) {
          expected += std::to_string(row.y) + " " + std::string(row.label) + ": " +
                      std::string(atMost ? row.atMost : row.atLeast) + "\n";
        }
        Host host(InProcess(FindModule(name)));
        Document document{NoiseImage(20, 20)};
        // One extreme value for every key makes the look itself bring each one back into its
        // range. Twofold has no such limits and keeps the extremes.
        const Values scripted(family.most.size(), atMost ? INT32_MAX : INT32_MIN);
        RunDialog(host, document, scripted, [&](User user) {
          CHECK(Shown(user) == expected);
          const std::vector<int32_t>& order = family.tabOrder;
          // One Enter more than there are fields proves that the focus returns to the first. With
          // the single field 275 both presses must land on it. Selectors are skipped: Aged Print
          // goes up from 245 to 155 and never stops at 275.
          for (size_t i = 0; !order.empty() && i <= order.size(); ++i) {
            user.Enter();
            CHECK(Focused(user, family) == std::to_string(order[i % order.size()]) + " ");
          }
          // Escape is sent only after Enter has put the focus in a field. The check that follows
          // also covers looks without fields, where nothing may have had the focus.
          if (!order.empty()) user.Escape();
          CHECK(Focused(user, family).empty());
          user.Click(kOkButton);
        });
        // Read after the dialog has closed, since OK is what lets the host record the values.
        CHECK(host.recorded == NumberedParameters(atMost ? family.most : family.least));
      }
    }
  }
}

}  // namespace
}  // namespace qor
