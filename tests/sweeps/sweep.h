// For tests that walk the module table. Include it once per program.
#pragma once

#include <ctime>

#include "module_table.h"
#include "tests/support/modules.h"

// Stops the clock that seeds the grain, so that two runs of any module can be compared.
extern "C" [[gnu::visibility("default")]] time_t time(time_t* /*also*/) noexcept { return 1'000'000'000; }

namespace qor {

inline constexpr ImageMode kImageModes[] = {ImageMode::Rgb, ImageMode::Grayscale, ImageMode::Cmyk, ImageMode::Lab};

template <class Check>
void ForEachModule(Check check) {
  for (const Module& module : kModules) {
    INFO(module.name);
    check(module);
  }
}

// The scripting values that the module wrote at the end of its last invocation.
inline Values Recorded(const Host& host) {
  Values values;
  for (const auto& [key, value] : host.recorded.value()) values.push_back(value);
  return values;
}

// What a module records after a run without scripting.
inline Values DefaultsOf(Host& host) {
  Document document{Image(1, 1)};
  REQUIRE(host.Run(document) == kSuccess);
  return Recorded(host);
}

// Settings at which even the filters that start out neutral change the picture.
inline Values VisibleSettings(const Module& module) {
  if (module.name.starts_with("TonalLens")) return {100, 100, 90};  // A lens alone does nothing to greys.
  if (module.name == "PurePunch" || module.name == "GlintEmber") return {130, 70};
  if (module.name == "FadebandUserDefined") return {15, 0};  // Its far end is neutral.
  return {};
}

}  // namespace qor
