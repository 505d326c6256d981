// A monkey at every module's dialog. The sanitizers and `RunDialog` see to it that nothing breaks or is left behind.

#include <random>

#include "module_table.h"
#include "tests/dialog/user.h"

namespace qor {
namespace {

// Draws its choices from a seeded generator, so the same seed gives the same sequence of numbers.
class Monkey {
 public:
  explicit Monkey(unsigned seed) : random_(seed) {}

  // Gives 0 to limit - 1, so the limit must not be 0. Used as a condition, Below(4) holds three
  // times in four.
  int32_t Below(size_t limit) { return static_cast<int32_t>(random_() % limit); }

  // Input goes to any open window, as posted messages do, until it has ended the modal one.
  void Work(Window modal, int actions) {
    // Popups that open during an action are worked by a nested call. This replaces the callback
    // set by RunDialog, which clears it after the run.
    headless::TheDesktop().user = [this](Window popup) { Work(popup, 12); };
    for (; actions > 0 && !modal->result; --actions) {
      auto& windows = headless::TheDesktop().windows;
      // The windows are looked up for each action, because the previous one may have opened or
      // closed some.
      Act({Below(4) ? modal : &*std::next(windows.begin(), Below(windows.size()))});
    }
  }

 private:
  void Act(User user) {
    const Point at = Somewhere(user.window);
    const bool right = user.window->handler.HearsRightButton() && Below(4) == 0;
    const MouseButton button = right ? MouseButton::Right : MouseButton::Left;
    switch (Below(12)) {
      case 0:
        return user.Press(at, button);
      case 1:
        return user.Release(at, button);
      case 2:
        // The whole signed 16-bit range, so mostly far outside the window.
        return user.Move({Below(65536) - 32768, Below(65536) - 32768});
      case 3:
      case 4:
        return user.Move(at);
      case 5:
        // Escape is kept rare, since it can end the dialog early.
        return Below(8) ? user.Enter() : user.Escape();
      case 6:
        // Up to seven keys, among them a backspace and an "x", which belongs to no number.
        for (int keys = Below(8); keys > 0; --keys) user.window->handler.OnKey("0123456789-.\bx"[Below(14)]);
        return;
      case 7:
        return user.Repaint(RectAt(at.x, at.y, Below(40), Below(40)));
      case 8:
        // Leaves the button down, so that the next actions meet an unfinished drag.
        user.Press(at, button);
        return user.Move(Somewhere(user.window));
      default:
        return user.Click(at);
    }
  }

  // Mostly among the rows and on the small targets.
  Point Somewhere(Window window) {
    if (window->templateName.starts_with("POPUP")) return {Below(100), Below(110)};
    // The bottom right corner of the 460 x 350 help window.
    if (window->templateName == "HELPDIALOG") return {370 + Below(90), 315 + Below(35)};
    constexpr Point kTargets[] = {kZoomPlus,   kZoomMinus,  kZoomReset,          kPaneMiddle,
                                  kHelpButton, kLoadButton, kAccelerationButton, kBareSpot};
    return Below(3) ? Point{Below(220), 90 + Below(220)} : kTargets[Below(std::size(kTargets))];
  }

  std::mt19937 random_;
};

TEST_CASE("every dialog survives random input and still filters") {
  constexpr Point kSizes[] = {{40, 30}, {1700, 5}, {3, 900}, {270, 9}};
  constexpr ImageMode kModes[] = {ImageMode::Rgb, ImageMode::Grayscale, ImageMode::Cmyk, ImageMode::Lab};
  unsigned seed = 0;
  for (const Module& module : kModules) {
    INFO(module.name);
    Monkey monkey(++seed);
    const Point size = kSizes[monkey.Below(4)];
    const Image image = NoiseImage(size.x, size.y, kModes[monkey.Below(4)], monkey.Below(2));
    // Leaves out the first row and column, so the selection does not start at the origin.
    Document document{image, Rect{1, 1, size.y, size.x}};
    if (monkey.Below(2)) document.mask = NoiseImage(size.x, size.y, ImageMode::Grayscale);
    Values values(module.scriptedParameters);
    // From -300 to 699, so negative values occur as well.
    for (int32_t& value : values) value = monkey.Below(1000) - 300;

    Host host(InProcess(module));
    host.pickColor = [&](auto) { return testhost::Channels{static_cast<uint8_t>(monkey.Below(256)), 20, 200}; };
    CHECK(RunDialog(host, document, values, [&](User user) {
            for (int round = 0; round < 8; ++round) {
              monkey.Work(user.window, 50);
              user.window->result.reset();  // An Escape too many should not cut the run short.
            }
            // The last action may have left a button down, and OK must still end the dialog.
            user.Click(kOkButton);
          }) == kSuccess);
    CHECK(host.previewsShown > 0);
  }
}

}  // namespace
}  // namespace qor
