#include "shell/image/color_cache.h"
#include "tests/support/modules.h"
#include "tests/support/workbench.h"

namespace qor {
namespace {

using testhost::Service;

struct LockedCache : Workbench, ColorCache {
  LockedCache(int keySize, bool tolerant) : ColorCache(host.record.handleProcs, keySize, tolerant) {
    Lock(host.record.handleProcs);
  }
  ~LockedCache() { Destroy(host.record.handleProcs); }
};

constexpr Color kValue{1, 2, 3};

TEST_CASE("which keys share a cache entry") {
  struct Case {
    int keySize;
    bool tolerant, fast;
    Color stored, sought;
    bool hit;
  };
  for (const Case& c : {
           Case{3, true, false, {10, 200, 30}, {10, 200, 30}, true},
           Case{3, true, false, {10, 200, 30}, {10, 201, 30}, false},
           Case{3, true, true, {10, 200, 30}, {11, 201, 31}, true},
           Case{3, true, true, {10, 200, 30}, {10, 200, 28}, false},
           Case{4, true, false, {11, 21, 31, 40}, {10, 20, 30, 40}, true},
           Case{4, true, false, {10, 20, 30, 41}, {10, 20, 30, 40}, false},
           Case{4, true, true, {10, 20, 29, 41}, {10, 20, 30, 40}, true},
           Case{4, false, true, {11, 20, 30, 40}, {10, 20, 30, 40}, false},
           Case{3, true, false, {9, 9, 9}, {0, 0, 0}, false},  // An empty slot is not black,
           Case{3, true, false, {0, 0, 0}, {0, 0, 0}, true},   // nor is black an empty slot.
       }) {
    LockedCache cache(c.keySize, c.tolerant);
    cache.SetFastCompare(c.fast);
    REQUIRE(cache.Insert(c.stored, kValue));
    CHECK(cache.Lookup(c.sought) == (c.hit ? std::optional(kValue) : std::nullopt));
  }
}

TEST_CASE("a tolerant cache starts afresh at nine tenths; an exact one keeps what it has") {
  const auto key = [](int n) { return Color{uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)}; };
  for (const bool tolerant : {true, false}) {
    LockedCache cache(3, tolerant);
    int next = 1;
    for (int stored = 0; stored < 180'007; ++next) stored += cache.Insert(key(next), kValue);
    CHECK(cache.Lookup(key(1)));
    while (!cache.Insert(key(next), kValue)) ++next;
    CHECK(cache.Lookup(key(1)).has_value() != tolerant);
  }
}

TEST_CASE("pure black in CMYK gets the host's conversion") {
  const Image dark = ConvertImage(FlatImage(2, 2, 40), ImageMode::Cmyk);
  CHECK(Difference(Filtered("PurePunch", dark, {0}), ConvertImage(FlatImage(2, 2, 0), ImageMode::Cmyk)) == "");
}

TEST_CASE("the colour services are asked no more often than needed") {
  const auto calls = [](const Image& image) {
    Host host(LoadModule("PurePunch"));
    Document document{image};
    REQUIRE(host.Run(document) == kSuccess);
    return host.colorServicesFault.calls;
  };
  CHECK(calls(NoiseImage(420, 310, ImageMode::Lab)) == 2 * 420 * 310);
  CHECK(calls(ConvertImage(FlatImage(420, 310, {200, 90, 30}), ImageMode::Cmyk)) == 4);  // Two seeds, there and back.
}

TEST_CASE("without colour services RGB and greyscale filter, and other modes fail") {
  for (const Service service : {Service::Broken, Service::Missing}) {
    for (const ImageMode mode : {ImageMode::Rgb, ImageMode::Grayscale, ImageMode::Cmyk, ImageMode::Lab}) {
      Host host(LoadModule("PurePunch"), {.colorServices = service});
      Document document{NoiseImage(5, 5, mode)};
      const bool needsThem = mode == ImageMode::Cmyk || mode == ImageMode::Lab;
      CHECK(host.Run(document) == (needsThem ? kHostLacksService : kSuccess));
      CHECK(IsTidy(host));
    }
  }
}

TEST_CASE("modes that have no 8-bit colours are refused") {
  for (const int mode : {-1, 0, 2, 7, 10, 11, 12}) {
    Host host(LoadModule("PurePunch"));
    Document document{NoiseImage(5, 5, static_cast<ImageMode>(mode))};
    CHECK(host.Run(document) == kBadImageMode);
  }
}

}  // namespace
}  // namespace qor
