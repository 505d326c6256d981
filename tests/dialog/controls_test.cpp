/*
 * Plays a user against the dialog's controls on a headless desktop and checks what they store,
 * show and preview. Most cases run kSampler through the Sampler fixture: its dialog function
 * points `live` at the parameters being edited, and its filter function copies them to `previewed`
 * and counts the call. Comparing the two tells a value that is merely stored from one that has
 * been previewed. These are globals because the filter's functions capture nothing. Two cases run
 * real modules instead, and one drives NumberEntry without a dialog.
 */
#include "dialog/number_entry.h"
#include "dialog/rows.h"
#include "shell/scripting.h"
#include "tests/dialog/user.h"

namespace qor {
namespace {

// A filter with one row of every kind, which only counts its previews.
struct Params {
  int32_t angle = 180;
  int32_t quality = 2;
  int32_t light = 75;
  int32_t radius = 12;
  int32_t method = 2;
  int32_t red = 10, green = 170, blue = 30;

  bool operator==(const Params&) const = default;
};

constexpr int32_t kAngle = 95, kQuality = 125, kLight = 155, kRadius = 185, kMethod = 215, kColor = 245;

// Set while the dialog is being built, so read it only inside the work given to Run.
const Params* live;
Params previewed;
int previews;

constexpr Filter kSampler{
    [](PluginGlobals& globals, ParameterBlock& block) { SetDefaults(globals, block, Params{}); },
    [](PluginGlobals&, ParameterBlock& block) {
      previewed = ParamsOf<Params>(block);
      ++previews;
    },
    [](PluginGlobals& globals, ParameterBlock& block) {
      const std::string_view names[] = {"a", "b", "c", "d", "e"};
      auto& p = ParamsOf<Params>(block);
      live = &p;
      // The rows write into the block through their pointers. The light is stored in threes and
      // shown as the number of the step, 162 as 54; the radius is stored from 0 and shown from 1,
      // 29 as 30.
      BuildDialog(globals, block,
                  {
                      SliderRow{.y = kAngle, .label = "Winkel", .count = 360, .suffix = "°", .value = &p.angle},
                      NamedSliderRow{.y = kQuality, .label = "Güte", .names = names, .value = &p.quality},
                      SliderRow{.y = kLight, .label = "Licht", .count = 300, .step = 3, .value = &p.light},
                      SliderRow{.y = kRadius, .label = "Radius", .count = 30, .offset = 1, .value = &p.radius},
                      PopupRow{.y = kMethod, .label = "Methode", .count = 4, .value = &p.method},
                      SwatchRow{.y = kColor, .label = "Farbe", .red = &p.red, .green = &p.green, .blue = &p.blue},
                  });
    },
};

struct Sampler {
  void Run(const std::function<void(User)>& work, const Values& values = {}) {
    RunDialog(host, document, values, [&](User user) {
      // Opening the dialog has already made a preview, which must not count towards the test's
      // own.
      previews = 0;
      work(user);
    });
  }

  Host host{InProcess({"Sampler", "Sampler", 8, 8, kEffectLines, kSampler})};
  Document document{Image(8, 8)};
};

// The number that has the focus stands on black paper.
bool HasFocus(User user, int32_t row) { return user.MarkAt(ValueOf(row)).paper == kBlackInk; }

bool ThumbIsAt(User user, int32_t row, int32_t pixels) {
  const Mark mark = user.MarkAt(TrackOf(row, pixels));
  return mark.content == "triangle" && mark.ink == kBlackInk;
}

TEST_CASE_FIXTURE(Sampler, "a click on the track goes to the nearest position, and down to a whole step") {
  struct Case {
    int32_t row, pixels;
    int32_t Params::*parameter;
    int32_t value, thumb;
    std::string shown;
  };
  Run([](User user) {
    // Quality has four intervals on a track of 185 pixels, so the border between 0 and 1 lies at
    // 23.1: pixel 23 gives 0 and 24 gives 1. For the light, pixel 7 gives 7 × 300 / 185 = 11.4,
    // nearest position 11, and then 9 as the whole step below it.
    for (const Case& c : {
             // 50 × 360 / 185 is 97.3, stored as 97; the thumb then goes to 97 × 185 / 360 = 49.8,
             // cut to 49.
             Case{kAngle, 50, &Params::angle, 97, 49, "97°"},
             Case{kAngle, 193, &Params::angle, 360, 184, "360°"},  // 360 × (185 / 360.0) falls just short.
             Case{kAngle, -7, &Params::angle, 0, 0, "0°"},
             Case{kQuality, 23, &Params::quality, 0, 0, "a"},
             Case{kQuality, 24, &Params::quality, 1, 46, "b"},
             Case{kLight, 100, &Params::light, 162, 99, "54"},
             Case{kLight, 7, &Params::light, 9, 5, "3"},
             Case{kRadius, 185, &Params::radius, 29, 185, "30"},
         }) {
      CAPTURE(c.shown);
      previews = 0;
      user.Click(TrackOf(c.row, c.pixels));
      CHECK(previewed.*c.parameter == c.value);
      CHECK(previews == 1);
      CHECK(user.Sees(ValueOf(c.row)) == c.shown);
      CHECK(ThumbIsAt(user, c.row, c.thumb));
      // Clicking the track does not move the keyboard focus to the row's number.
      CHECK_FALSE(HasFocus(user, c.row));
    }
  });
}

// The thumb of the angle stands at 92, and a release goes to the control that took the press, wherever it happens.
TEST_CASE_FIXTURE(Sampler, "every release that a slider gets asks for one preview, also when nothing changed") {
  struct Case {
    Point press;
    MouseButton button;
    Point release;
    int previews;
  };
  Run([](User user) {
    for (const Case& c : {
             Case{{20, kAngle + 5}, MouseButton::Left, {20, kAngle + 5}, 1},  // The caption.
             Case{TrackOf(kAngle, 150), MouseButton::Left, kBareSpot, 1},
             Case{TrackOf(kAngle, 150), MouseButton::Right, TrackOf(kAngle, 150), 1},
             Case{TrackOf(kAngle, 92), MouseButton::Left, TrackOf(kAngle, 92), 1},
             Case{kBareSpot, MouseButton::Left, TrackOf(kAngle, 150), 0},
         }) {
      CAPTURE(c.press.x);
      previews = 0;
      user.Press(c.press, c.button);
      user.Release(c.release, c.button);
      CHECK(previews == c.previews);
      // The angle moves in none of these: a press on the track at 150 sets nothing by itself when
      // the release falls elsewhere, and neither does a right click there.
      CHECK(*live == Params{});
    }
  });
}

TEST_CASE("decimals are typed after a point, and digits that leave the range are refused") {
  struct Case {
    int32_t minimum, maximum, scale, start;
    std::string keys;
    Values reported;
    std::string text;
  };
  // Values are in units of 1 / scale. In the first case 2 reports 20, 5 after the point reports
  // 25, and 7 is refused as a second decimal. In the next the backspace takes the point along with
  // the 5, so that 1 makes 21, reported as 210. Starting from 90, shown as 9, the key 5 would make
  // 95, or 950, and is refused.
  for (const Case& c : {
           Case{0, 300, 10, 0, "2.57", {20, 25}, "2.5"},
           Case{0, 300, 10, 0, "2.5\b1", {20, 25, 20, 210}, "21"},
           Case{0, 300, 100, 255, "\b\b", {250, 200}, "2"},
           Case{0, 100, 10, 90, "5.9", {99}, "9.9"},
           Case{0, 100, 1, 0, "7.53", {7, 75}, "75"},
           Case{-50, 50, 1, 0, "2-5", {2, -2, -15}, "-15"},
           Case{10, 50, 1, 0, "5", {}, "0"},
       }) {
    CAPTURE(c.keys);
    Values reported;
    NumberEntry entry(c.minimum, c.maximum, c.scale, [&](int32_t value) {
      reported.push_back(value);
      // The value is set while Key is still at work, so Key has to bear this call back into the
      // entry.
      entry.SetValue(value);  // As its slider does.
    });
    // SetValue must not report, or the callback above would call itself without end; the start is
    // therefore absent from the expected lists.
    entry.SetValue(c.start);
    for (const char key : c.keys) entry.Key(key);
    CHECK(reported == c.reported);
    CHECK(entry.Text() == c.text);
  }
}

TEST_CASE_FIXTURE(Sampler, "a left drag previews at the release, a right drag at every new value") {
  Run([](User user) {
    // The thumb stands at 2 × 185 / 4 = 92.5, cut to 92, and the drag keeps the distance of 3.
    // Pixel 118 thus counts as 115, which is position 2.49 and stays 2, while 119 counts as 116,
    // which is 2.51 and becomes 3.
    user.Press(TrackOf(kQuality, 95));  // Three pixels right of the tip.
    user.Move({17 + 118, 400});
    CHECK(live->quality == 2);
    user.Move({17 + 119, 400});
    CHECK(live->quality == 3);
    // The drag goes on far outside the slider, and the value stops at the end of the range.
    user.Move({-500, -20});
    CHECK(live->quality == 0);
    // The parameter has followed the drag all along, but the filter has not run.
    CHECK(previews == 0);
    user.Release({0, 0});
    CHECK(previews == 1);

    user.Press(TrackOf(kQuality, 0), MouseButton::Right);
    // Pixel 5 is still 0, 46 gives 1, 50 is still 1 and 185 gives 4: two new values, added to the
    // one preview of the left drag.
    for (const int32_t pixels : {5, 46, 50, 185}) user.Move(TrackOf(kQuality, pixels));
    CHECK(previews == 3);
    user.Release(TrackOf(kQuality, 185), MouseButton::Right);
    user.Move(TrackOf(kQuality, 180));
    CHECK(previewed.quality == 4);
  });
}

TEST_CASE("typing") {
  struct Case {
    int32_t row;
    std::string keys;
    int32_t Params::*parameter;
    int32_t value;
    std::string whileTyping, afterwards;
  };
  // A first digit replaces the old number, while a backspace edits it: 753 stops at 75 because the
  // maximum is 360, and one backspace turns 180 into 18. A number out of range may be shown but is
  // not stored: three backspaces end at a shown 0 while 1 stays stored, and that 1 returns when
  // the field loses the focus.
  for (const Case& c : {
           Case{kAngle, "753", &Params::angle, 75, "75°", "75°"}, Case{kAngle, "\b", &Params::angle, 18, "18°", "18°"},
           Case{kAngle, "\b\b\b", &Params::angle, 1, "0°", "1°"}, Case{kAngle, "0", &Params::angle, 180, "0°", "180°"},
           Case{kAngle, "x", &Params::angle, 180, "0°", "180°"},
           Case{kAngle, "4.2-", &Params::angle, 42, "-42°", "42°"}, Case{kLight, "50", &Params::light, 150, "50", "50"},
           Case{kLight, "101", &Params::light, 30, "10", "10"}, Case{kRadius, "31", &Params::radius, 29, "30", "30"},
           Case{kRadius, "7", &Params::radius, 6, "7", "7"},  // Its offset is 1.
       }) {
    CAPTURE(c.keys);
    // A new fixture for each case, so that every one starts from the default parameters.
    Sampler().Run([&](User user) {
      user.Click(FieldOf(c.row));
      user.Type(c.keys);
      CHECK(user.Sees(ValueOf(c.row)) == c.whileTyping);
      CHECK(previewed.*c.parameter == c.value);
      user.Click(kBareSpot);
      CHECK(user.Sees(ValueOf(c.row)) == c.afterwards);
      CHECK(previewed.*c.parameter == c.value);
    });
  }
}

TEST_CASE_FIXTURE(Sampler, "a value is stored and shown although the thumb stays on its pixel") {
  Run(
      [](User user) {
        user.Click(FieldOf(kAngle));
        user.Type("1");
        // The dialog starts with an angle of 0, and 1 × 185 / 360 = 0.5 is cut to pixel 0 again,
        // so the thumb's position cannot serve as a sign that the value changed.
        CHECK(ThumbIsAt(user, kAngle, 0));
        CHECK(previewed.angle == 1);
        user.Repaint();
        CHECK(user.Sees(ValueOf(kAngle)) == "1°");
      },
      {0});
}

TEST_CASE_FIXTURE(Sampler, "Enter walks round the number fields; Escape leaves the field, then the dialog") {
  Run([](User user) {
    // Quality, method and colour have no number field and are passed over; after the last field
    // the walk starts again at the first.
    for (const int32_t focused : {kAngle, kLight, kRadius, kAngle}) {
      user.Enter();
      for (const int32_t row : {kAngle, kLight, kRadius}) CHECK(HasFocus(user, row) == (row == focused));
    }
    user.Click(TrackOf(kLight, 150));
    user.Type("7");
    // The click on the track took the focus from the angle's field, so the 7 goes nowhere.
    CHECK(live->angle == 180);
    user.Enter();
    CHECK(HasFocus(user, kLight));

    user.Type("7");
    user.Escape();
    CHECK_FALSE(HasFocus(user, kLight));
    // Escape keeps what was typed: step 7 of 3 each is 21.
    CHECK(live->light == 21);
    CHECK_FALSE(user.window->result);
    user.Escape();
    CHECK(user.window->result == 2);
  });
}

// With no number field to go to, Enter gives the focus to the first control all the same, and Escape then leaves that.
TEST_CASE("in a dialog without number fields, an Enter costs one more Escape") {
  Host host(InProcess(FindModule("EdgewardInternetInputsense")));
  Document document{.image = Image(60, 40), .dpi = 1};
  // The extra Escape is needed once, however many times Enter was pressed.
  for (const int enters : {0, 1, 2}) {
    CAPTURE(enters);
    CHECK(RunDialog(host, document, {}, [&](User user) {
            for (int i = 0; i < enters; ++i) user.Enter();
            if (enters > 0) {
              user.Escape();
              CHECK_FALSE(user.window->result);
            }
            user.Escape();
            CHECK(user.window->result == 2);
          }) == kCancelled);
  }
}

TEST_CASE("values outside their rows are pulled in before the first preview") {
  // Clamping does not round to steps: a light of 7 stays 7 although clicks give multiples of 3.
  // The method counts from 1, so 0 becomes 1 and 5 becomes 4.
  for (const auto& [values, expected] : {
           std::pair{Values{INT32_MAX, 5, 301, 30, 5}, Params{360, 4, 300, 29, 4}},
           std::pair{Values{INT32_MIN, -1, 7, -5, 0}, Params{0, 0, 7, 0, 1}},
       }) {
    Sampler().Run(
        [&expected = expected](User user) {
          CHECK(previewed == expected);
          CHECK(user.Sees(PictureOf(kMethod)) == "FILTER_BUTTONUP_BITMAP" + std::to_string(expected.method));
          user.InPopup(kMethod, [](User popup) { popup.Drag(Item(3), Item(3)); });
          CHECK(previewed.method == 3);
        },
        values);
  }
}

TEST_CASE_FIXTURE(Sampler, "a popup opens at the picture and lights the item under the pointer") {
  Run([](User user) {
    user.InPopup(kMethod, [&](User popup) {
      CHECK(popup.window->templateName == "POPUP1");
      // Four items 15 pixels apart that share their border lines make a height of 4 × 15 + 1 = 61.
      CHECK(popup.window->onScreen == RectAt(262 + 123 + 5, 174 + kMethod + 1 + 5, 81, 61));
      popup.Repaint();
      popup.Move(Item(1));
      popup.Move(Item(3));
      popup.Move({40, 30});  // The line that it shares with the second.
      // Escape does not close a popup, and the item under the pointer stays lit.
      popup.Escape();
      CHECK_FALSE(popup.window->result);
      CHECK(popup.Sees({0, 0}) == "FILTER_BUTTONUP_BITMAP1");
      CHECK(popup.Sees({0, 30}) == "FILTER_BUTTONDOWN_BITMAP3");
      CHECK(popup.Sees({0, 45}) == "FILTER_BUTTONUP_BITMAP4");

      user.Click(FieldOf(kMethod));  // Posted before the popup took over.
      // The dialog and its one popup: the late click must not open a second.
      CHECK(headless::TheDesktop().windows.size() == 2);
      popup.Release({40, 30});
      CHECK(popup.window->result == 1);
    });
    CHECK(previewed.method == 3);
  });
}

TEST_CASE("a selector's picture is that of its parameter, however the popup ends") {
  struct Case {
    Point lastMove, release;
    int32_t method;
  };
  // An item is chosen when both the last move and the release are on it. Releasing below the popup
  // keeps method 2 although item 4 was lit, and so does releasing on item 3 when the last move was
  // outside.
  for (const Case& c : {Case{Item(4), Item(4), 4}, Case{Item(2), Item(2), 2}, Case{Item(4), {40, 90}, 2},
                        Case{Item(1), {0, 0}, 1}, Case{{-5, -5}, Item(3), 2}}) {
    Sampler().Run([&](User user) {
      user.InPopup(kMethod, [&](User popup) {
        popup.Move(c.lastMove);
        popup.Release(c.release);
      });
      CHECK(live->method == c.method);
      // The comparison counts as 1 or 0: one preview for a new method, none when it stays 2.
      CHECK(previews == (c.method != 2));
      CHECK(user.Sees(PictureOf(kMethod)) == "FILTER_BUTTONUP_BITMAP" + std::to_string(c.method));
    });
  }
}

TEST_CASE_FIXTURE(Sampler, "a popup that cannot be made is reported and changes nothing") {
  Run([](User user) {
    // Without a user the popup cannot be made, which is the failure wanted here.
    headless::TheDesktop().user = nullptr;
    user.Click(FieldOf(kMethod));
    CHECK(headless::TakeMessages() == std::vector<headless::Message>{{"dialog failure", "qor Edgeward 1.0"}});
    CHECK(user.Sees(PictureOf(kMethod)) == "FILTER_BUTTONUP_BITMAP2");
  });
}

TEST_CASE_FIXTURE(Sampler, "a swatch takes the picked colour, and keeps its own when the pick fails") {
  Run([&](User user) {
    const auto shown = [&] { return user.MarkAt({143, kColor + 5}).ink; };
    host.pickColor = [](testhost::Channels color) { return color; };
    user.Click(FieldOf(kColor));

    // From here on a pick would raise green to 171, so one that slipped through would show. The
    // drag ends off the swatch, the next click meets a failing service, and the one after finds no
    // service at all; none may change or preview anything.
    host.pickColor = [](testhost::Channels color) {
      ++color[1];
      return color;
    };
    user.Drag(FieldOf(kColor), {50, kColor + 10});
    host.colorServicesFault = {.failAt = 1};  // It scribbles on the components.
    user.Click(FieldOf(kColor));
    const auto colorServices = std::exchange(host.record.colorServices, nullptr);
    user.Click(FieldOf(kColor));
    CHECK(*live == Params{});
    CHECK(shown() == Ink{10, 170, 30});
    CHECK(previews == 0);

    // With the service back, the same click succeeds, which proves that the earlier ones failed
    // for the reasons given.
    host.record.colorServices = colorServices;
    user.Click(FieldOf(kColor));
    CHECK(previewed == Params{.green = 171});
    CHECK(shown() == Ink{10, 171, 30});
  });
}

TEST_CASE("the print's sides keep the image's proportions, up to the viewing distance's maximum") {
  Host host(InProcess(FindModule("EdgewardOffset")));
  Document document{.image = Image(60, 40), .dpi = 1};
  RunDialog(host, document, {}, [](User user) {
    // The rows at 93 and 119 hold the print's width and height.
    const auto size = [&] { return user.Sees(ValueOf(93)) + ", " + user.Sees(ValueOf(119)); };
    const auto chooseDistance = [&](int32_t id) {
      user.InPopup(249, [&](User popup) { popup.Drag(Item(id), Item(id)); });
    };
    CHECK(size() == "400 mm, 400 mm");
    user.Click(FieldOf(93));
    user.Type("3000");
    // The maximum is 400, so the last 0 is refused and 300 stays; the height follows as 300 × 40 /
    // 60 = 200.
    CHECK(size() == "300 mm, 200 mm");
    user.Click(TrackOf(119, 185));
    // A height of 400 would need a width of 600, which stops at 400: the limit goes before the
    // proportions.
    CHECK(size() == "400 mm, 400 mm");

    chooseDistance(5);
    CHECK(user.Sees(PictureOf(249)) == "FILTER_BUTTONUP2_BITMAP5");
    // The maximum is now 4000, so the unchanged 400 stands at 400 × 185 / 4000 = 18.5, cut to 18.
    CHECK(ThumbIsAt(user, 93, 18));
    user.Click(FieldOf(93));
    user.Type("4000");
    // 4000 × 40 / 60 is 2666.7, and the fraction is dropped.
    CHECK(size() == "4000 mm, 2666 mm");
    chooseDistance(3);
    // Both sides lie above the new maximum of 800, and each is pulled down to it.
    CHECK(size() == "800 mm, 800 mm");
  });
}

}  // namespace
}  // namespace qor
