// What makes one module differ from the next.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qor {

struct PluginGlobals;
struct ParameterBlock;

using InfoLines = std::array<std::string, 4>;

// The image's size, its number of tiles, the acceleration and the image mode.
InfoLines ImageInfoLines(PluginGlobals& globals, ParameterBlock& block);

// The code that a filter supplies.
struct Filter {
  using Role = void (*)(PluginGlobals&, ParameterBlock&);

  Role setDefaults;  // At every prepare.
  Role render;       // For every tile, and in place for the preview.
  Role buildDialog;  // When the dialog opens.
  // How far around a pixel the renderer reads the source, in image pixels, at the block's settings. The tiles bring
  // that much context. Null for a renderer that reads every pixel on its own.
  int32_t (*reach)(ParameterBlock&) = nullptr;
  Role prescan = nullptr;  // Once per invocation, before anything is rendered.
  InfoLines (*infoLines)(PluginGlobals&, ParameterBlock&) = ImageInfoLines;  // Shown with every preview.
};

// Where the framework behaves differently from one product line to another.
struct LineTraits {
  bool wantsAbsolute;      // Asks the host for absolute channel data.
  bool tolerantCaches;     // Near colours share a colour-cache entry, the more so with the acceleration on.
  bool cmykShortcut;       // Accelerated, the C, M and K plates stand in for R, G and B.
  bool startsAccelerated;  // The acceleration when the dialog opens.
  bool previewAtRateOne;   // The preview renders its reduced pixels as an image of their own, at the origin.
  bool rightButton;        // The dialog hears the right mouse button.
  bool namesFiles;         // Save proposes a file name, and Load shows it.
};

inline constexpr LineTraits kEffectLines{
    .wantsAbsolute = true,
    .tolerantCaches = true,
    .cmykShortcut = false,
    .startsAccelerated = false,
    .previewAtRateOne = false,
    .rightButton = true,
    .namesFiles = true,
};

inline constexpr LineTraits kSharpeningLine{
    .wantsAbsolute = false,
    .tolerantCaches = false,
    .cmykShortcut = true,
    .startsAccelerated = true,
    .previewAtRateOne = true,
    .rightButton = false,
    .namesFiles = false,
};

// One row of resources/modules.txt, as far as the code needs it.
struct Module {
  std::string_view name;
  std::string_view settingsTitle;
  size_t scriptedParameters;
  size_t savedParameters;
  LineTraits line;
  const Filter& filter;
};

}  // namespace qor
