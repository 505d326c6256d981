// The four info lines of each model: radius, print, image and warnings.
#pragma once

#include "filters/sharpen/model.h"
#include "shell/records.h"

namespace qor {

InfoLines DeviceReport(const Figures& figures, const PluginGlobals& globals);
InfoLines InputsenseReport(const Figures& figures, const PluginGlobals& globals);
InfoLines InternetReport(const Figures& figures, const PluginGlobals& globals);

}  // namespace qor
