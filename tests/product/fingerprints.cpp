// Prints a hash of what each module makes of a few documents. Built for Windows and natively, it must print the same.

#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "testhost/host.h"

namespace {

using namespace testhost;

// Smooth with some noise, so that blurs, gradients and the detail measurement all have something to do.
Document MakeDocument(ImageMode mode) {
  const bool large = mode == ImageMode::Rgb;
  Image image(330, large ? 310 : 12, mode, !large);
  std::minstd_rand random(3);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      for (int c = 0; c < image.planes; ++c) image.At(x, y)[c] = (x * (c + 1) + y * (4 - c)) / 3 + random() % 24;
    }
  }
  return {.image = image, .selection = Rect{2, 9, image.height - 1, 325}, .dpi = 300};
}

// Settings that take the grain out, whose seed is the clock, or move a filter off its neutral defaults.
Descriptor SettingsFor(const std::string& name, bool defaults) {
  Descriptor settings = defaults ? Descriptor{} : NumberedParameters({3, 2, 23, 5});
  if (name.starts_with("GreyDawn") || name == "AgedPrint") settings.emplace_back(ParameterKey(4), 0);
  if (name == "DreamSoften") settings.emplace_back(ParameterKey(1), 0);
  return settings;
}

// Calls the module with the x87 unit in single precision, as some hosts leave it.
Plugin WithSinglePrecision(PluginFile module) {
  return [module](auto... arguments) {
    constexpr uint16_t kSingle = 0x007F;
    constexpr uint16_t kExtended = 0x037F;
    asm volatile("fldcw %0" : : "m"(kSingle));
    module(arguments...);
    uint16_t after = 0;
    asm volatile("fnstcw %0\n fldcw %1" : "=m"(after) : "m"(kExtended));
    if (after != kSingle) std::abort();
  };
}

}  // namespace

int main() {
  const std::filesystem::directory_iterator files(PLUGIN_DIR);
  for (const auto& path : std::set<std::filesystem::path>(begin(files), end(files))) {
    const std::string name = path.stem().string();
    Host host(WithSinglePrecision(PluginFile(path)));
    for (const ImageMode mode : {ImageMode::Rgb, ImageMode::Grayscale, ImageMode::Cmyk, ImageMode::Lab}) {
      for (const bool defaults : {true, false}) {
        Document document = MakeDocument(mode);
        if (host.Run(document, SettingsFor(name, defaults)) != qor::kSuccess) return 1;
        uint32_t hash = 2166136261;
        for (const uint8_t byte : document.image.bytes) hash = (hash ^ byte) * 16777619;
        std::printf("%s mode %d %s %08x\n", name.c_str(), static_cast<int>(mode), defaults ? "defaults" : "set", hash);
      }
    }
  }
}
