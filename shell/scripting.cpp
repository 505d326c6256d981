/*
 * Moves parameters between the block and the host's descriptors, matching each by its index.
 * Reading only overwrites values whose keys turn up, so the block must hold its defaults
 * beforehand. Writing builds a new descriptor and leaves its handle in the filter record. Both
 * quietly do nothing when the host offers no scripting or no token.
 */
#include "shell/scripting.h"

#include <array>
#include <string_view>

namespace qor {
namespace {

constexpr std::string_view kKeyEndings = "123456789a";

// Index 0 gives 'par1' and index 9 gives 'para', so the index must stay below 10.
constexpr uint32_t ScriptKey(size_t index) { return 'p' << 24 | 'a' << 16 | 'r' << 8 | kKeyEndings[index]; }

}  // namespace

void ReadScriptParameters(PluginGlobals& globals, ParameterBlock& block) {
  const PIDescriptorParameters* scripting = globals.filterRecord->descriptorParameters;
  if (!scripting || !scripting->readDescriptorProcs) return;
  const ReadDescriptorProcs& procs = *scripting->readDescriptorProcs;
  const size_t count = globals.module->scriptedParameters;

  // The additional element stays zero and ends the list even when all ten keys are used.
  std::array<uint32_t, kKeyEndings.size() + 1> expectedKeys{};  // Hosts tick off keys in this list as they go.
  for (size_t i = 0; i < count; ++i) expectedKeys[i] = ScriptKey(i);
  DescriptorToken token = procs.openReadDescriptorProc(scripting->descriptor, expectedKeys.data());
  if (!token) return;

  uint32_t key = 0;
  uint32_t type = 0;
  int32_t flags = 0;
  while (procs.getKeyProc(token, &key, &type, &flags)) {
    // Keys may come in any order, and one that matches no parameter is skipped.
    for (size_t i = 0; i < count; ++i) {
      if (key != ScriptKey(i)) continue;
      // Starting from the current value keeps the parameter as it was if the host's call writes
      // nothing.
      int32_t value = block.params.Get(i);
      procs.getIntegerProc(token, &value);
      block.params.Set(i, value);
    }
  }
  procs.closeReadDescriptorProc(token);
}

void WriteScriptParameters(PluginGlobals& globals, const ParameterBlock& block) {
  PIDescriptorParameters* scripting = globals.filterRecord->descriptorParameters;
  if (!scripting || !scripting->writeDescriptorProcs) return;
  const WriteDescriptorProcs& procs = *scripting->writeDescriptorProcs;

  DescriptorToken token = procs.openWriteDescriptorProc();
  if (!token) return;
  for (size_t i = 0; i < globals.module->scriptedParameters; ++i) {
    procs.putIntegerProc(token, ScriptKey(i), block.params.Get(i));
  }
  Handle descriptor = nullptr;
  procs.closeWriteDescriptorProc(token, &descriptor);
  scripting->descriptor = descriptor;
}

}  // namespace qor
