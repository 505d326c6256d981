#pragma once

#include <initializer_list>

#include "tests/support/modules.h"

namespace qor {

// What a flat area of one colour must become under some parameters.
struct WorkedColor {
  Values values;
  Rgb in, out;
};

inline void CheckWorkedColors(std::string_view name, std::initializer_list<WorkedColor> cases) {
  for (const WorkedColor& c : cases) {
    INFO(name, ", case ", &c - cases.begin() + 1, ": ", c.in);
    CHECK(FilteredColor(name, c.in, c.values) == c.out);
  }
}

}  // namespace qor
