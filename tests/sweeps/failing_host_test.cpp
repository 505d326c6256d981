/*
 * Runs the modules in a host whose memory, locks, colour services, tile delivery or handle keeping
 * fail, and checks the result code, the tidiness of the host and the picture of a later run.
 * FailInTurn moves a single fault through the calls of one service, with a fresh host for each
 * position.
 */
#include "tests/sweeps/sweep.h"

namespace qor {
namespace {

using testhost::Fault;
using testhost::Service;
using testhost::Services;

Document TwoTiles(ImageMode mode = ImageMode::Rgb) { return {NoiseImage(301, 2, mode)}; }

// Fails the first call of some service, then the second, and so on until a run gets through untouched.
void FailInTurn(const Module& module, ImageMode mode, HostResult error, Fault& (*faultOf)(Host&), int stride = 1) {
  const Image expected = Filtered(module.name, TwoTiles(mode));
  const testhost::Plugin plugin = LoadModule(module.name);
  // With a stride of 290 the turns are 1, 2, 3, 293, 583 and so on.
  for (int turn = 1;; turn += turn < 3 ? 1 : stride) {
    CAPTURE(turn);
    // A call that fails must tidy up at once, as if no finish were to come. The one exception is a call that cannot
    // lock the globals: their caches have to wait for the finish.
    Host host([&](Selector selector, FilterRecord* record, intptr_t* data, HostResult* result) {
      // Read before the plugin runs, because its locks move the count. True when the first lock
      // that this invocation asks for is the one set to fail.
      const bool globalsOutOfReach = host.heap.lockFault.failAt == host.heap.lockFault.calls + 1;
      plugin(selector, record, data, result);
      CHECK(host.heap.Locks() == 0);
      if (*result != kSuccess && !globalsOutOfReach) CHECK(IsTidy(host));
    });
    faultOf(host).failAt = turn;
    Document document = TwoTiles(mode);
    const HostResult result = host.Run(document);
    if (!faultOf(host).HasStruck()) {
      // The turn now lies beyond the last call. If it were still 1, the service would not have
      // been called at all and nothing would have been tested.
      CHECK(turn > 1);
      return;
    }
    CHECK(result == error);
    CHECK(IsTidy(host));

    // The same host, with whatever the failed run left in its handles, must still give the
    // undisturbed picture.
    document = TwoTiles(mode);
    REQUIRE(host.Run(document) == kSuccess);
    CHECK(Difference(document.image, expected) == "");
    CHECK(IsTidy(host));
  }
}

TEST_CASE("each allocation and each lock may fail") {
  ForEachModule([](const Module& module) {
    for (const ImageMode mode : {ImageMode::Rgb, ImageMode::Cmyk}) {
      FailInTurn(module, mode, kOutOfMemory, [](Host& host) -> Fault& { return host.heap.allocationFault; });
      FailInTurn(module, mode, kOutOfMemory, [](Host& host) -> Fault& { return host.heap.lockFault; });
    }
  });
}

TEST_CASE("the colour services may fail at any time") {
  ForEachModule([](const Module& module) {
    for (const ImageMode mode : {ImageMode::Cmyk, ImageMode::Lab}) {
      FailInTurn(
          module, mode, kHostLacksService, [](Host& host) -> Fault& { return host.colorServicesFault; }, 290);
    }
  });
}

TEST_CASE("the host may break off between two tiles, or fail to deliver one") {
  ForEachModule([](const Module& module) {
    Host host(LoadModule(module.name));
    Document document = TwoTiles(ImageMode::Cmyk);
    host.abortAfterTiles = 1;
    CHECK(host.Run(document) == kCancelled);
    CHECK(IsTidy(host));

    // A pre-scan goes on without the tile.
    host.abortAfterTiles.reset();
    host.advanceStateFault = {.failAt = 2};
    // The second advance belongs to the pre-scan if the module has one, and the run succeeds.
    // Without a pre-scan it belongs to the filtering, and the run must fail.
    CHECK((host.Run(document) == kSuccess) == (module.filter.prescan != nullptr));
    CHECK(IsTidy(host));
  });
}

TEST_CASE("the host may lack services, and keep or drop the handles between invocations") {
  ForEachModule([](const Module& module) {
    const Image expected = Filtered(module.name, TwoTiles());
    for (const Service service : {Service::Working, Service::Broken, Service::Missing}) {
      Host host(LoadModule(module.name), Services{service, service, service});
      for (int round = 0; round < 5; ++round) {
        INFO("services ", static_cast<int>(service), ", round ", round);
        // The low bits of the round choose what is dropped: nothing at 0, parameters at 1, data at
        // 2, both at 3, and nothing again at 4.
        if (round & 1) host.DropParameters();
        if (round & 2) host.DropData();
        Document other{FlatImage(40, 30, 9)};
        Document document = TwoTiles();
        // Leaves handles behind that were made for another size and content, which must not show
        // in the next picture.
        if (round == 0) REQUIRE(host.Run(other) == kSuccess);
        REQUIRE(host.Run(document) == kSuccess);
        CHECK(Difference(document.image, expected) == "");
      }
    }
  });
}

}  // namespace
}  // namespace qor
