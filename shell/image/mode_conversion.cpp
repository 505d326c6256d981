/*
 * Converts single colours and whole regions between image modes, by plain byte copies where a
 * branch allows it and through the host's colour services otherwise. Conversions between CMYK and
 * RGB are remembered in two caches held in the globals, one for each direction.
 * BeginModeConversion checks the host's image and makes these caches, ConvertRegionInto locks the
 * one it needs while it runs, and EndModeConversion frees both.
 */
#include "shell/image/mode_conversion.h"

#include <algorithm>

#include "shell/host_error.h"

namespace qor {
namespace {

struct ModeFormat {
  ColorSpace space;
  int channels;
};

// Also serves as the check of a mode: one without a case here throws, which is how
// BeginModeConversion turns away images of other modes.
ModeFormat FormatOf(ImageMode mode) {
  switch (mode) {
    case ImageMode::Grayscale:
    case ImageMode::Duotone:
      return {ColorSpace::Gray, 1};
    case ImageMode::Rgb:
      return {ColorSpace::Rgb, 3};
    case ImageMode::Cmyk:
      return {ColorSpace::Cmyk, 4};
    case ImageMode::Hsl:
      return {ColorSpace::Hsl, 3};
    case ImageMode::Hsb:
      return {ColorSpace::Hsb, 3};
    case ImageMode::Lab:
      return {ColorSpace::Lab, 3};
  }
  throw HostError{kBadImageMode};
}

// Keeps a cache locked for one scope, even when a conversion in it throws. Two scopes must not
// overlap on one cache, because the end of the first would take the table from the other.
class CacheLock {
 public:
  CacheLock(const PluginGlobals& globals, ColorCache& cache)
      : handleSuite_(globals.filterRecord->handleProcs), cache_(cache) {
    cache_.Lock(handleSuite_);
  }
  CacheLock(const CacheLock&) = delete;
  ~CacheLock() { cache_.Unlock(handleSuite_); }

 private:
  const HandleProcs* handleSuite_;
  ColorCache& cache_;
};

// Calls `convert(in, out)` with the addresses of each pixel of `source` and of its place in `destination`.
template <class Convert>
void ConvertPixels(const ImageRegion& destination, const ImageRegion& source, Convert convert) {
  // The whole rectangle is converted, not just the active one. The destination must cover it at
  // the same rate, since both addresses advance by one stored pixel per column.
  const int32_t columns = source.rect.Width() / source.rate;
  const int32_t inStep = source.colBytes;
  const int32_t outStep = destination.colBytes;
  for (int32_t y = source.rect.top; y < source.rect.bottom; y += source.rate) {
    const uint8_t* in = source.PixelAt({source.rect.left, y});
    uint8_t* out = destination.PixelAt({source.rect.left, y});
    for (int32_t column = 0; column < columns; ++column, in += inStep, out += outStep) convert(in, out);
  }
}

// Calls `convert(color)` for each pixel.
template <class Convert>
void ConvertColors(const ImageRegion& destination, const ImageRegion& source, Convert convert) {
  const int inChannels = FormatOf(source.mode).channels;
  const int outChannels = FormatOf(destination.mode).channels;
  ConvertPixels(destination, source, [&](const uint8_t* in, uint8_t* out) {
    Color color{};
    // Missing channels must be 0, because the cache compares all four whatever the mode.
    for (int i = 0; i < 4; ++i) color[i] = i < inChannels ? in[i] : 0;
    color = convert(color);
    // Bytes past the destination mode's own channels are left as they were.
    for (int i = 0; i < 4 && i < outChannels; ++i) out[i] = color[i];
  });
}

// The cache must be locked. When Insert finds no room the colour is still returned, and is merely
// converted again next time.
Color ConvertThroughCache(const PluginGlobals& globals, ColorCache& cache, Color color, ImageMode from, ImageMode to) {
  if (const auto known = cache.Lookup(color)) return *known;
  const Color converted = ConvertColor(globals, color, from, to);
  cache.Insert(color, converted);
  return converted;
}

// Overwrites the cache without freeing its table, so the old one must be destroyed first.
// Converting the seed calls the colour services at once, so a service that fails throws here,
// before any pixel is touched.
void MakeCache(const PluginGlobals& globals, ColorCache& cache, ImageMode from, ImageMode to, Color seed) {
  cache = ColorCache(globals.filterRecord->handleProcs, FormatOf(from).channels, globals.module->line.tolerantCaches);
  const CacheLock lock(globals, cache);
  ConvertThroughCache(globals, cache, seed, from, to);
}

}  // namespace

void BeginModeConversion(PluginGlobals& globals) {
  // Frees the tables of an earlier Begin, whose handles MakeCache would otherwise overwrite.
  EndModeConversion(globals);
  const FilterRecord& record = *globals.filterRecord;
  const ImageMode mode = record.imageMode;
  if (record.planes < FormatOf(mode).channels) throw HostError{kBadImageMode};
  if (mode == ImageMode::Rgb || mode == ImageMode::Grayscale) return;
  if (!record.colorServices) throw HostError{kHostLacksService};
  // Other modes have no cache: each of their pixels costs a call to the host.
  if (mode != ImageMode::Cmyk) return;

  MakeCache(globals, globals.toRgbCache, ImageMode::Cmyk, ImageMode::Rgb, {0, 0, 0, 0});
  MakeCache(globals, globals.fromRgbCache, ImageMode::Rgb, ImageMode::Cmyk,
            {0, 0, globals.module->line.tolerantCaches});
}

// Afterwards a conversion that needs a cache throws from Lock, until the next Begin.
void EndModeConversion(PluginGlobals& globals) {
  globals.fromRgbCache.Destroy(globals.filterRecord->handleProcs);
  globals.toRgbCache.Destroy(globals.filterRecord->handleProcs);
}

Color ConvertColor(const PluginGlobals& globals, Color color, ImageMode from, ImageMode to) {
  const auto colorServices = globals.filterRecord->colorServices;
  if (!colorServices) throw HostError{kHostLacksService};

  ColorServicesInfo info{
      .selector = ColorService::ConvertColor,
      .sourceSpace = FormatOf(from).space,
      .resultSpace = FormatOf(to).space,
      .colorComponents = {color[0], color[1], color[2], color[3]},
  };
  // The host's own error code travels on in the exception.
  if (const HostResult result = colorServices(&info); result != kSuccess) throw HostError{result};

  Color converted{};
  // Channels that the target mode lacks stay 0, as cache keys and values expect.
  for (int i = 0; i < FormatOf(to).channels; ++i) converted[i] = static_cast<uint8_t>(info.colorComponents[i]);
  return converted;
}

OwnedRegion ConvertRegionToMode(ImageMode mode, PluginGlobals& globals, const ImageRegion& source) {
  OwnedRegion converted = CreateRegion(globals, source.rect, source.rate, mode, FormatOf(mode).channels);
  converted.activeRect = source.activeRect;
  ConvertRegionInto(globals, converted, source);
  return converted;
}

void ConvertRegionInto(PluginGlobals& globals, const ImageRegion& destination, const ImageRegion& source) {
  const ImageMode from = source.mode;
  const ImageMode to = destination.mode;
  const bool shortcut = globals.module->line.cmykShortcut;

  if (from == ImageMode::Grayscale) {
    // This comes first and writes three bytes whatever the destination's mode, so its pixels need
    // room for three.
    ConvertPixels(destination, source, [](const uint8_t* in, uint8_t* out) { std::fill_n(out, 3, in[0]); });
  } else if (to == ImageMode::Grayscale) {
    // The first channel alone becomes the gray; the others are not weighed in.
    ConvertPixels(destination, source, [](const uint8_t* in, uint8_t* out) { out[0] = in[0]; });
  } else if (from == ImageMode::Cmyk && shortcut && (globals.accelerated || globals.prescanActive)) {
    // Carries C, M and K in the three channels and drops Y, with no call to the host: {10, 20, 30,
    // 40} becomes {10, 20, 40}.
    ConvertPixels(destination, source, [](const uint8_t* in, uint8_t* out) {
      out[0] = in[0];
      out[1] = in[1];
      out[2] = in[3];
    });
  } else if (to == ImageMode::Cmyk && shortcut && globals.accelerated) {
    // The way back for that packing: {10, 20, 40} sets C, M and K. Y is not written, so the
    // destination must already hold it. An active prescan alone does not lead here; the pixels
    // then go through the cache.
    ConvertPixels(destination, source, [](const uint8_t* in, uint8_t* out) {
      out[0] = in[0];
      out[1] = in[1];
      out[3] = in[2];
    });
  } else if (from == ImageMode::Cmyk || to == ImageMode::Cmyk) {
    // The choice looks only at the target, and entries do not record their modes, so the mode
    // opposite CMYK must be RGB here.
    ColorCache& cache = to == ImageMode::Rgb ? globals.toRgbCache : globals.fromRgbCache;
    const CacheLock lock(globals, cache);
    ConvertColors(destination, source,
                  [&](Color color) { return ConvertThroughCache(globals, cache, color, from, to); });
  } else {
    ConvertColors(destination, source, [&](Color color) { return ConvertColor(globals, color, from, to); });
  }
}

}  // namespace qor
