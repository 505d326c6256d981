// Parameters travel to and from the host's actions as integers under the keys 'par1' to 'par9' and 'para'.
// That is also the only way by which they reach the next invocation.
#pragma once

#include "shell/records.h"

namespace qor {

// Values arrive unchecked: every renderer must cope with any int32.
void ReadScriptParameters(PluginGlobals& globals, ParameterBlock& block);
void WriteScriptParameters(PluginGlobals& globals, const ParameterBlock& block);

// What every filter does at prepare: its defaults first, the scripted values over them.
template <class Params>
void SetDefaults(PluginGlobals& globals, ParameterBlock& block, const Params& defaults) {
  block.params.Assign(defaults);
  ReadScriptParameters(globals, block);
}

}  // namespace qor
