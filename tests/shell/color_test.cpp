/*
 * Drives the colour cache directly, then through whole runs of a filter on CMYK and Lab images.
 * The direct cases go through LockedCache, which ties a cache to a workbench's host. The others
 * build an image, run PurePunch over it and compare the pixels, the number of service calls or the
 * result code. Which conversion a colour gets can depend on which near colour came first, so the
 * positions of the pixels are part of the tests.
 */
#include "shell/image/color_cache.h"
#include "tests/support/modules.h"
#include "tests/support/workbench.h"

namespace qor {
namespace {

using testhost::Service;

// Workbench stands first among the bases, so the host already exists when the cache's constructor
// asks for its handle procedures, and still exists when the destructor here gives the cache back.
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
  // Three-byte tolerant keys match loosely only under the fast comparison: 10, 200, 30 is then
  // found as 11, 201, 31 but not as 10, 200, 28. Four-byte ones forgive the low bit of the first
  // three bytes without it, and 41 for 40 in the last byte only with it. An intolerant cache
  // misses even then.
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
    // Insert can turn a key down, so the loop counts successes, not attempts. Key 1 must survive
    // 180,007 of them; one more success makes a tolerant cache forget it.
    for (int stored = 0; stored < 180'007; ++next) stored += cache.Insert(key(next), kValue);
    CHECK(cache.Lookup(key(1)));
    while (!cache.Insert(key(next), kValue)) ++next;
    CHECK(cache.Lookup(key(1)).has_value() != tolerant);
  }
}

TEST_CASE("pure black in CMYK gets the host's conversion") {
  const Image dark = ConvertImage(FlatImage(2, 2, 40), ImageMode::Cmyk);
  // A first parameter of 0 takes the grey 40 down to black.
  CHECK(Difference(Filtered("PurePunch", dark, {0}), ConvertImage(FlatImage(2, 2, 0), ImageMode::Cmyk)) == "");
}

TEST_CASE("a CMYK colour takes the conversion of the first near colour met, in the tiles' margins as well") {
  using testhost::Channels;
  const auto toRgb = [](Channels cmyk) { return testhost::ConvertChannels(cmyk, ImageMode::Cmyk, ImageMode::Rgb); };
  const auto roundTrip = [&](Channels cmyk) {
    return testhost::ConvertChannels(toRgb(cmyk), ImageMode::Rgb, ImageMode::Cmyk);
  };
  struct Spot {
    Point at;
    Channels color;
  };
  struct Case {
    int width, height;
    std::vector<Spot> spots;
    Point checked;
    Channels firstMet;
  };
  // Tiles are 200 wide with a margin of 100; each converts all of its input, then all of the output so far.
  const Channels seen{11, 60, 90, 255};
  const Channels filtered = roundTrip({120, 200, 60, 255});  // What the first tile makes of that colour.
  Channels nearFiltered = filtered;
  // Flipping the low bit gives a near colour whatever the value was.
  nearFiltered[0] ^= 1;
  for (const Case& c : {
           // In the first tile's margin, a row above a near colour of its core.
           Case{400, 2, {{{230, 0}, seen}, {{150, 1}, {10, 60, 90, 255}}}, {150, 1}, seen},
           // A result of the first tile, in the second tile's output, before a near colour of the third tile.
           Case{600, 1, {{{150, 0}, {120, 200, 60, 255}}, {{550, 0}, nearFiltered}}, {550, 0}, filtered},
       }) {
    INFO("width ", c.width);
    Image image(c.width, c.height, ImageMode::Cmyk);
    for (int i = 0; i < c.width * c.height; ++i) std::ranges::copy(Channels{200, 200, 200, 255}, &image.bytes[4 * i]);
    for (const Spot& spot : c.spots) std::ranges::copy(spot.color, image.At(spot.at.x, spot.at.y));
    Channels own{};
    std::copy_n(image.At(c.checked.x, c.checked.y), 4, own.begin());
    // If both colours converted alike, the final check would pass whichever conversion had been
    // used.
    REQUIRE(toRgb(own) != toRgb(c.firstMet));

    const Image result = Filtered("PurePunch", image);  // Unchanged in RGB.
    Channels out{};
    std::copy_n(result.At(c.checked.x, c.checked.y), 4, out.begin());
    CHECK(out == roundTrip(c.firstMet));
  }
}

TEST_CASE("the colour services are asked no more often than needed") {
  const auto calls = [](const Image& image) {
    Host host(LoadModule("PurePunch"));
    Document document{image};
    REQUIRE(host.Run(document) == kSuccess);
    return host.colorServicesFault.calls;
  };
  // Noise in Lab costs one call each way for each pixel, 260,400 in all, so the margins that tiles
  // share add nothing.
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
      // A run that fails must release its memory as well.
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
