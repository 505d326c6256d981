/*
 * Declares the dialog builders that the sharpeners hang on their `buildDialog` hooks; the two
 * print versions also take the output device.
 */
#pragma once

#include "filters/sharpen/choices.h"
#include "shell/records.h"

namespace qor {

void BuildEdgewardDeviceDialog(const Device& device, PluginGlobals& globals, ParameterBlock& block);
void BuildEdgewardInputsenseDialog(const Device& device, PluginGlobals& globals, ParameterBlock& block);
void BuildEdgewardInternetInputsenseDialog(PluginGlobals& globals, ParameterBlock& block);

}  // namespace qor
