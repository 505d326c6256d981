// What the photographic looks and the abstract effects record, which is what users' actions hold.

#include "platform/headless/desktop.h"
#include "tests/support/modules.h"

namespace qor {
namespace {

using testhost::NumberedParameters;

TEST_CASE("the defaults, in the order of the scripting keys") {
  const struct {
    std::vector<std::string_view> names;
    Values defaults;
  } families[] = {
      {{"DreamSoften"}, {35}},
      {{"Twofold"}, {140, 135, 120}},
      {{"AgedPrint"}, {1, 100, 100, 15, 50}},
      {{"WarmGlow"}, {7, 50, 12, 75, 1, 30, 40}},
      {{"WarmGlowQuick"}, {60, 50}},
      {{"GreyDawn", "GreyDawnViolet", "GreyDawnSepia", "GreyDawnBlue"}, {25, 15, 30, 20}},
      {{"Moonwash"}, {60, 15, 30}},
      {{"MoonwashGreen", "MoonwashViolet", "MoonwashSepia", "MoonwashBlue"}, {60, 15, 20}},
      {{"FeverVisions"}, {1, 35}},
      {{"ToneFlip"}, {50, 1}},
      {{"StepCascade"}, {90, 20, 80}},
      {{"ChalkWash"}, {25, 30, 10}},
      {{"HeatSight"}, {30, 50, 60}},
      {{"PosterBurst"}, {80, 20, 50}},
      {{"FeverStrokes"}, {30, 10, 60}},
  };
  for (const auto& family : families) {
    for (const std::string_view name : family.names) {
      INFO(name);
      // A fresh host for every name keeps one look's recorded values from passing for another's.
      // No parameters are handed over, so what it records are the look's own defaults.
      Host host(LoadModule(name));
      Document document{Image(1, 1)};
      REQUIRE(host.Run(document) == kSuccess);
      CHECK(host.recorded == NumberedParameters(family.defaults));
    }
  }
}

TEST_CASE("Heat Sight's dialog keeps the settings of a recorded step") {
  // Without this flag the test could pass with the dialog never opened, since the step might be
  // recorded unchanged anyway.
  bool shown = false;
  headless::TheDesktop().user = [&](Window window) {
    shown = true;
    constexpr Point kOk{460, 330};
    // Press and release at the same point make the click that closes the dialog. The handler must
    // be in place before the host runs.
    window->handler.OnButtonDown(kOk, MouseButton::Left);
    window->handler.OnButtonUp(kOk, MouseButton::Left);
  };
  Host host(InProcess(FindModule("HeatSight")));
  Document document{NoiseImage(20, 20)};
  // All three values differ from the defaults 30, 50 and 60, so a dialog that fell back on its
  // defaults would show up in the record.
  const auto step = NumberedParameters({255, 7, 93});
  REQUIRE(host.Run(document, step, true) == kSuccess);
  CHECK(shown);
  CHECK(host.recorded == step);
}

}  // namespace
}  // namespace qor
