/*
 * Loads filter modules, runs them whole or only their renderer, and checks what is left behind.
 * Filtered puts the built file through a complete scripted run. Previewed uses the linked code
 * instead, because it fills in the parameter block itself and calls the renderer between Start and
 * Finish.
 */
#include "tests/support/modules.h"

#include <algorithm>
#include <map>
#include <utility>

#include "module_table.h"
#include "shell/records.h"
#include "shell/selectors.h"

namespace qor {

testhost::Plugin LoadModule(std::string_view name) {
  return testhost::PluginFile(PLUGIN_DIR "/" + std::string(name) + testhost::kPluginExtension);
}

const Module& FindModule(std::string_view name) {
  const Module* found = std::ranges::find(kModules, name, &Module::name);
  // REQUIRE ends the test on an unknown name, before the end iterator could be dereferenced.
  REQUIRE_MESSAGE(found != std::end(kModules), name);
  return *found;
}

testhost::Plugin InProcess(const Module& module) {
  return [module](Selector selector, FilterRecord* record, intptr_t* data, HostResult* result) {
    *result = RunSelector(module, selector, record, data);
  };
}

Image Filtered(std::string_view name, Document document, const Values& values) {
  // Each built file is loaded once and kept for later calls, while every call gets a new Host.
  static std::map<std::string, testhost::Plugin> loaded;
  testhost::Plugin& plugin = loaded[std::string(name)];
  if (!plugin) plugin = LoadModule(name);

  Host host(plugin);
  REQUIRE(host.Run(document, testhost::NumberedParameters(values)) == kSuccess);
  CHECK(IsTidy(host));
  return document.image;
}

Rgb FilteredColor(std::string_view name, Rgb color, const Values& values) {
  return PixelOf(Filtered(name, FlatImage(3, 3, color), values), 1, 1);
}

Image Previewed(std::string_view name, Document document, Image view, int32_t zoom, Point origin,
                const Values& values) {
  const Module& module = FindModule(name);
  Host host(InProcess(module));
  host.Open(document, testhost::NumberedParameters(values));
  REQUIRE(host.Call(Selector::Prepare) == kSuccess);
  REQUIRE(host.Call(Selector::Start) == kSuccess);
  {
    // Both records must exist by now, which is why Prepare and Start come first. The locks end
    // with this block, before Finish runs and IsTidy counts them.
    const HandleLock globals(host.record.handleProcs, reinterpret_cast<Handle>(host.data));
    const HandleLock parameters(host.record.handleProcs, host.record.parameters);
    ParameterBlock& block = *parameters.As<ParameterBlock>();
    // A module that previews at rate one gets no zoom or origin through its regions, only through
    // the block's zoom field.
    block.source = block.destination = module.line.previewAtRateOne ? RegionOver(view) : RegionOver(view, zoom, origin);
    block.dialogOpen = true;
    block.zoom = zoom;
    module.filter.render(*globals.As<PluginGlobals>(), block);
  }
  REQUIRE(host.Call(Selector::Finish) == kSuccess);
  CHECK(IsTidy(host));
  return view;
}

bool IsTidy(const Host& host) {
  // A null pointer counts as 0, so with only one of the two set a single handle may remain.
  return host.heap.Locks() == 0 && std::cmp_less_equal(host.heap.Count(), !!host.data + !!host.record.parameters);
}

}  // namespace qor
