/*
 * Calls a module's selectors as a host does and looks at what comes back: result codes, fields of
 * the filter record, tiles, progress and recorded scripting values. The tile case steps through a
 * run by hand: Open, Prepare, Start, then AdvanceState and Continue for as long as a tile is
 * wanted. The later cases leave that order to Host::Run. The about box is checked in process,
 * where the test can collect its message.
 */
#include <xmmintrin.h>

#include "platform/headless/messages.h"
#include "tests/support/modules.h"

namespace qor {
namespace {

using testhost::Descriptor;
using testhost::NumberedParameters;
using testhost::ParameterKey;
using testhost::Service;

TEST_CASE("about shows its box and touches no record") {
  intptr_t data = 0;
  // Starts as -1, so that a selector which never sets the result is noticed.
  HostResult result = -1;
  InProcess(FindModule("PurePunch"))(Selector::About, nullptr, &data, &result);
  CHECK(result == kSuccess);
  CHECK(data == 0);
  CHECK(headless::TakeMessages() == std::vector<headless::Message>{{"qor Edgeward 1.0", "Info"}});
}

TEST_CASE("parameters reserves buffer space, and unknown selectors do nothing") {
  Host host(LoadModule("PurePunch"));
  for (const int selector : {6, -1, 1}) CHECK(host.Call(static_cast<Selector>(selector)) == kSuccess);
  CHECK(host.record.bufferSpace == 3'560'112);
  CHECK(IsTidy(host));
}

TEST_CASE("a first, scripted run walks the tiles row by row and reports progress") {
  struct Case {
    Rect selection;
    // A core is 200 wide, and the last one takes in a remainder of up to 100, so 700 columns make
    // cores of 200, 200 and 300. The rectangle adds a margin of 100 on each side, cut off at the
    // selection.
    std::vector<Rect> tiles;
    // After the opening 1 come areas counted from the corner of the image, not of the selection:
    // the full rows above the core, plus its own rows up to its right edge. The fifth tile of the
    // first case gives 200 * 700 + 300 * 400 = 260,000. After the last tile the end is reported
    // once more.
    std::vector<int32_t> progress;
  };
  for (const Case& c : {
           Case{{0, 0, 500, 700},
                {{0, 0, 300, 300},
                 {0, 100, 300, 500},
                 {0, 300, 300, 700},
                 {100, 0, 500, 300},
                 {100, 100, 500, 500},
                 {100, 300, 500, 700}},
                {1, 40'000, 80'000, 140'000, 200'000, 260'000, 350'000, 350'000}},
           Case{{0, 300, 400, 500}, {{0, 300, 300, 500}, {100, 300, 400, 500}}, {1, 100'000, 200'000, 200'000}},
           Case{{10, 20, 310, 320}, {{10, 20, 310, 320}}, {1, 99'200, 99'200}},
           Case{{5, 5, 5, 400}, {}, {1}},
       }) {
    Host host(LoadModule("PurePunch"));
    std::vector<int32_t> progress;
    host.onProgress = [&](int32_t done, int32_t total) {
      CHECK(total == (progress.empty() ? 100 : c.selection.bottom * c.selection.right));
      progress.push_back(done);
    };
    Document document{Image(700, 500), c.selection};
    host.Open(document);
    REQUIRE(host.Call(Selector::Prepare) == kSuccess);
    REQUIRE(host.Call(Selector::Start) == kSuccess);
    CHECK(host.record.wantsAbsolute == 1);

    std::vector<Rect> tiles;
    while (host.WantsTile()) {
      tiles.push_back(ToRect(host.record.inRect));
      CHECK(ToRect(host.record.outRect) == tiles.back());
      REQUIRE(host.AdvanceState() == kSuccess);
      REQUIRE(host.Call(Selector::Continue) == kSuccess);
    }
    CHECK(tiles == c.tiles);
    CHECK(progress == c.progress);
    // With three planes the highest is 2, for input and output alike; an empty selection leaves
    // both at 0.
    CHECK(host.record.inHiPlane + host.record.outHiPlane == (tiles.empty() ? 4 : 0));
  }
}

TEST_CASE("scripted values replace the defaults of one run, and go back to the host unchanged") {
  Host host(LoadModule("PurePunch"));
  Document document{Image(1, 1)};
  const auto recorded = [&](const Descriptor& given) {
    REQUIRE(host.Run(document, given) == kSuccess);
    return host.recorded.value();
  };
  CHECK(recorded({{ParameterKey(2), -5}}) == NumberedParameters({100, -5}));
  // The -5 of the run before must not linger in the same host.
  CHECK(recorded({}) == NumberedParameters({100, 100}));
  // The third key is passed over, and of two values for one key the later wins.
  CHECK(recorded({{ParameterKey(2), 1}, {ParameterKey(3), 9}, {ParameterKey(1), INT32_MIN}, {ParameterKey(2), 2}}) ==
        NumberedParameters({INT32_MIN, 2}));
}

TEST_CASE("a host without scripting gets the defaults") {
  for (const Service scripting : {Service::Broken, Service::Missing}) {
    Host host(LoadModule("HazeguardFilter"), {.scripting = scripting});
    Document document{FlatImage(1, 1, 128)};
    CHECK(host.Run(document, NumberedParameters({200})) == kSuccess);
    CHECK(PixelOf(document.image, 0, 0) == Rgb{135, 128, 126});
    CHECK_FALSE(host.recorded);
  }
}

TEST_CASE("the host's floating-point settings neither reach the filter nor get lost") {
  const unsigned standard = _mm_getcsr();
  const unsigned hostile = _MM_ROUND_DOWN;  // And every trap enabled.
  const testhost::Plugin module = LoadModule("HazeguardFilter");
  Host host([&](auto... arguments) {
    _mm_setcsr(hostile);
    module(arguments...);
    const unsigned after = _mm_getcsr();
    // The test framework must not run with the traps on, so the register is reset before the
    // check.
    _mm_setcsr(standard);
    CHECK(after == hostile);
  });
  Document document{NoiseImage(20, 20)};
  REQUIRE(host.Run(document) == kSuccess);
  CHECK(Difference(document.image, Filtered("HazeguardFilter", NoiseImage(20, 20))) == "");
}

}  // namespace
}  // namespace qor
