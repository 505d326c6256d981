// Inputsense: how much detail an image holds, judged by its steepest edges.
#pragma once

#include "filters/sharpen/params.h"
#include "shell/records.h"

namespace qor {

// Fills the block's histogram from the whole filter rectangle, leaving out any tile that the host does not deliver.
void RunInputsensePrescan(PluginGlobals& globals, ParameterBlock& block);

// The detail that the models work with, at least 5. The first call after a pre-scan settles it for the invocation.
int32_t MeasuredDetail(SharpenParams& p, const FilterRecord& record);

}  // namespace qor
