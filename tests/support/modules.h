// Ways to run a module.
#pragma once

#include <string_view>
#include <vector>

#include "shell/module.h"
#include "tests/support/images.h"

namespace qor {

using Values = std::vector<int32_t>;  // Scripting parameters from the first on; those left out keep their defaults.

// The built file.
testhost::Plugin LoadModule(std::string_view name);

// The same code linked into the test, where the test can see into the headless platform.
const Module& FindModule(std::string_view name);
testhost::Plugin InProcess(const Module& module);

// What the built module makes of a document in a scripted run, which must succeed and tidy up.
Image Filtered(std::string_view name, Document document, const Values& values = {});
inline Image Filtered(std::string_view name, const Image& image, const Values& values = {}) {
  return Filtered(name, Document{image}, values);
}

// What it makes of a flat area of one colour.
Rgb FilteredColor(std::string_view name, Rgb color, const Values& values = {});

// What the renderer makes of `view` in place, as the preview runs it: `view` stands for the part of `document` from
// `origin` on, reduced by `zoom`.
Image Previewed(std::string_view name, Document document, Image view, int32_t zoom, Point origin = {},
                const Values& values = {});

// Nothing is locked, and nothing is left but the two records that the host keeps.
bool IsTidy(const Host& host);

}  // namespace qor
