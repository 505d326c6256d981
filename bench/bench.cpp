// Times modules on a 3000 × 2000 photograph at their defaults. The unit that holds from one machine to the next is the
// table pass: one plain lookup of every byte of the same image.
//
// Usage: bench [PREFIX]...   times the modules whose names begin so, or all

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "testhost/host.h"

namespace {

using namespace testhost;
using Nanoseconds = std::chrono::duration<double, std::nano>;

constexpr int kWidth = 3000;
constexpr int kHeight = 2000;
constexpr int kRuns = 7;

bool BeginsWithAny(const std::string& name, const std::vector<std::string>& prefixes) {
  return std::ranges::any_of(prefixes, [&](const std::string& prefix) { return name.starts_with(prefix); });
}

int BudgetInTablePasses(const std::string& name) {
  if (BeginsWithAny(name, {"Fadeband", "Twintone", "LightStrip", "PurePunch", "MonoRender", "ChromaLift", "GlintEmber",
                           "PaletteShaper", "Quill", "ToneFlip"})) {
    return 4;
  }
  if (BeginsWithAny(name, {"TonalLens", "DimCore", "BrightCore", "GlareCut", "AgedPrint"})) return 9;
  if (name == "WarmGlow" || BeginsWithAny(name, {"HeatSight", "GreyDawn", "DreamSoften"})) return 22;
  return 14;
}

// The sample, repeated at its own size: enlarging it would make it kinder to caches and branch predictors.
Image Photograph() {
  const Image sample = ReadImage(PHOTO_DIR "/coffee.png");
  Image image(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) std::copy_n(sample.At(x % sample.width, y % sample.height), 3, image.At(x, y));
  }
  return image;
}

[[gnu::noipa]] void TablePass(const uint8_t* in, uint8_t* out, size_t size, const uint8_t (&table)[3][256]) {
  for (size_t i = 0; i < size; i += 3) {
    for (size_t channel = 0; channel < 3; ++channel) out[i + channel] = table[channel][in[i + channel]];
  }
}

Nanoseconds TimeTablePass(const Image& image, Image& out) {
  uint8_t table[3][256];
  for (auto& channel : table) std::iota(std::rbegin(channel), std::rend(channel), 0);
  const auto start = std::chrono::steady_clock::now();
  TablePass(image.bytes.data(), out.bytes.data(), image.bytes.size(), table);
  return std::chrono::steady_clock::now() - start;
}

// The module and the table pass take turns, so that both meet the machine in the same mood. The best run of each
// counts.
void Report(const std::filesystem::path& module, const Image& image) {
  Host host{PluginFile(module)};
  host.heap.unkind = false;
  Document document{.image = image, .dpi = 300};
  Nanoseconds time = Nanoseconds::max();
  Nanoseconds tablePass = Nanoseconds::max();
  for (int run = 0; run < kRuns; ++run) {
    tablePass = std::min(tablePass, TimeTablePass(image, document.image));
    document.image = image;
    host.timeInModule = {};
    if (host.Run(document) != qor::kSuccess) throw std::runtime_error(module.string() + " failed");
    time = std::min<Nanoseconds>(time, host.timeInModule);
  }

  const std::string name = module.stem().string();
  const int budget = BudgetInTablePasses(name);
  std::printf("%-30s %9.2f %9.1f %7d %9zu%s\n", name.c_str(), time.count() / (kWidth * kHeight), time / tablePass,
              budget, host.heap.PeakBytes() / 1024, time / tablePass > budget ? "  over budget" : "");
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> prefixes(argv + 1, argv + argc);
  const Image image = Photograph();
  std::printf("%-30s %9s %9s %7s %9s\n", "module", "ns/pixel", "passes", "budget", "peak KiB");

  const std::filesystem::directory_iterator files(PLUGIN_DIR);
  for (const auto& module : std::set<std::filesystem::path>(begin(files), end(files))) {
    if (prefixes.empty() || BeginsWithAny(module.stem().string(), prefixes)) Report(module, image);
  }
} catch (const std::exception& error) {
  std::fprintf(stderr, "bench: %s\n", error.what());
  return 1;
}
