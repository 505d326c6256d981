// Every host filters in tiles. Where they meet, nothing may show: each module gives the same bytes as when it filters
// the whole selection as one piece, at any setting that its dialog offers and at any radius that a script may ask for.

#include <random>

#include "shell/records.h"
#include "tests/dialog/user.h"
#include "tests/sweeps/sweep.h"

namespace qor {
namespace {

using testhost::NumberedParameters;

// Flat cells of random colours, whose edges a blur spreads across the tile borders.
Image Cells(int width, int height) {
  const Image noise = NoiseImage(width / 9 + 1, height / 7 + 1);
  return PaintImage(width, height, [&](Point at) { return PixelOf(noise, at.x / 9, at.y / 7); });
}

// The photograph, stretched to a strip along one axis.
Image Strip(int width, int height) {
  const Image& photo = Photograph();
  return PaintImage(width, height,
                    [&](Point at) { return PixelOf(photo, at.x * photo.width / width, at.y * photo.height / height); });
}

struct Picture {
  std::string_view name;
  Document document;
};

// A selection away from the origin, in RGB and in greyscale.
std::vector<Picture> Pictures(const std::vector<std::pair<std::string_view, Image>>& images) {
  std::vector<Picture> pictures;
  for (const auto& [name, image] : images) {
    const Rect selection = GrowRect(image.Bounds(), -std::min(image.width, image.height) / 8, -5);
    pictures.push_back({name, {image, Intersection(ShiftRect(selection, 3, 2), image.Bounds())}});
    pictures.push_back({name, {testhost::ConvertImage(image, ImageMode::Grayscale), selection}});
  }
  return pictures;
}

// What the module makes of the document in the host's tiles, and in one tile of the whole selection.
std::pair<Image, Image> InTilesAndInOnePiece(const Module& module, Document document, const Values& values) {
  Host tiled(InProcess(module));
  Document inTiles = document;
  REQUIRE(tiled.Run(inTiles, NumberedParameters(values)) == kSuccess);
  REQUIRE(tiled.tilesFiltered > 1);

  Host whole(InProcess(module));
  DefaultsOf(whole);  // A first run makes the block, whose layout the second then takes.
  {
    const HandleLock parameters(whole.record.handleProcs, whole.record.parameters);
    parameters.As<ParameterBlock>()->layout = {.tileWidth = 32767, .tileHeight = 32767, .tileMargin = 0};
  }
  REQUIRE(whole.Run(document, NumberedParameters(values)) == kSuccess);
  REQUIRE(whole.tilesFiltered == 1);
  return {inTiles.image, document.image};
}

// The values that the dialog keeps when it opens at the ends of int32 and is closed at once.
Values DialogEnd(const Module& module, int32_t end) {
  Host host(InProcess(module));
  Document document{NoiseImage(20, 20)};
  const Values scripted(module.scriptedParameters, end);
  REQUIRE(RunDialog(host, document, scripted, [](User user) { user.Click(kOkButton); }) == kSuccess);
  return Recorded(host);
}

// Grain starts afresh in every tile, so it is switched off where a parameter can do that.
Values WithoutGrain(const Module& module, Values values) {
  if (module.name == "AgedPrint" || module.name.starts_with("GreyDawn")) values[3] = 0;
  return values;
}

// Dream Soften's grain cannot be switched off. Two draws of it, blended at `strength`, differ by this much at most.
int32_t GrainSpread(const Values& values) { return static_cast<int32_t>(1 + 60 * std::abs(int64_t{values[0]}) / 80); }

void CheckSeamless(const Module& module, const Picture& picture, const Values& values) {
  std::string settings;
  for (const int32_t value : values) settings += std::to_string(value) + " ";
  INFO(picture.name, " in mode ", static_cast<int>(picture.document.image.mode), " at ", settings);
  const auto [inTiles, inOnePiece] = InTilesAndInOnePiece(module, picture.document, values);
  if (module.name != "DreamSoften") {
    CHECK(Difference(inTiles, inOnePiece) == "");
    return;
  }

  int32_t widest = 0;
  for (size_t i = 0; i < inTiles.bytes.size(); ++i) {
    widest = std::max(widest, std::abs(inTiles.bytes[i] - inOnePiece.bytes[i]));
  }
  CHECK(widest <= GrainSpread(values));
}

TEST_CASE("tiles leave no seam, at the defaults, the dialog's ends and random settings within them") {
  const std::vector<Picture> pictures = Pictures({{"photograph", Photograph()}, {"cells", Cells(600, 400)}});
  std::mt19937 random(3);
  ForEachModule([&](const Module& module) {
    Host host(InProcess(module));
    const Values plain = DefaultsOf(host);
    const Values least = DialogEnd(module, INT32_MIN), most = DialogEnd(module, INT32_MAX);
    std::vector<Values> settings{plain, least, most};
    for (size_t i = 0; i < plain.size(); ++i) {
      for (const Values& end : {least, most}) {
        settings.push_back(plain);
        settings.back()[i] = end[i];
      }
    }
    for (int round = 0; round < 3; ++round) {
      Values any(plain.size());
      for (size_t i = 0; i < any.size(); ++i) {
        const auto [low, high] = std::minmax(least[i], most[i]);
        any[i] = std::uniform_int_distribution<int32_t>(low, high)(random);
      }
      settings.push_back(any);
    }
    // The defaults and the ends meet every picture; each other setting meets one of the two, in turn, in both modes.
    for (size_t k = 0; k < settings.size(); ++k) {
      for (size_t j = 0; j < (k < 3 ? pictures.size() : 2); ++j) {
        CheckSeamless(module, pictures[(2 * k + j) % pictures.size()], WithoutGrain(module, settings[k]));
      }
    }
  });
}

TEST_CASE("tiles leave no seam at scripted values far beyond the dialog, up to the blur's widest") {
  const std::vector<Picture> pictures = Pictures({{"wide strip", Strip(2700, 40)}, {"tall strip", Strip(40, 2700)}});
  ForEachModule([&](const Module& module) {
    Host host(InProcess(module));
    const Values plain = DefaultsOf(host);
    for (size_t i = 0; i < plain.size(); ++i) {
      for (const int32_t value : {170, 5000}) {
        Values values = plain;
        values[i] = value;
        // Both strips: in RGB at the first value, in greyscale at the second.
        for (size_t j = value == 170 ? 0 : 1; j < pictures.size(); j += 2) {
          CheckSeamless(module, pictures[j], WithoutGrain(module, values));
        }
      }
    }
  });
}

TEST_CASE("tiles that grow with the reach keep to 8 MiB of the host's memory at every value that the dialog offers") {
  // Large enough for a whole tile of the widest blur, in CMYK, which needs the most: its caches, and room for every
  // plane.
  const Image image = testhost::ConvertImage(Cells(600, 600), ImageMode::Cmyk);
  ForEachModule([&](const Module& module) {
    Host host(InProcess(module));
    Document document{image};
    REQUIRE(host.Run(document, NumberedParameters(DialogEnd(module, INT32_MAX))) == kSuccess);
    CHECK(host.heap.PeakBytes() <= 8 << 20);
  });
}

}  // namespace
}  // namespace qor
