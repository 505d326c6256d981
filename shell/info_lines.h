// Words for the info lines under the dialog.
#pragma once

#include "shell/records.h"

namespace qor {

const char* ImageModeName(ImageMode mode, const char* anyOther);
const char* AccelerationText(const PluginGlobals& globals);

}  // namespace qor
