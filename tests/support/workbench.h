#pragma once

#include "shell/records.h"
#include "tests/support/images.h"

namespace qor {

// A host with no module, and globals that use its services: enough to call the image operations directly.
struct Workbench {
  Workbench() = default;
  Workbench(const Workbench&) = delete;
  ~Workbench() { CHECK(host.heap.Count() == 0); }

  Host host{nullptr};
  PluginGlobals globals{.filterRecord = &host.record};
};

}  // namespace qor
