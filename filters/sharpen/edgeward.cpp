// Edgeward: output sharpening. A model turns the settings into figures, which the kernel and the info lines then use.

#include "filters/sharpen/detail.h"
#include "filters/sharpen/dialogs.h"
#include "filters/sharpen/kernel.h"
#include "filters/sharpen/model.h"
#include "filters/sharpen/report.h"
#include "shell/scripting.h"

namespace qor {
namespace {

using Model = Figures (*)(SharpenParams&, const FilterRecord&);
using Report = InfoLines (*)(const Figures&, const PluginGlobals&);

// Binding the device as a template argument gives these functions the plain signature of `Model`,
// so they can be template arguments themselves.
template <const Device& kDevice>
Figures DeviceFigures(SharpenParams& p, const FilterRecord& record) {
  return DeviceModel(kDevice, p, record.imageSize);
}

template <const Device& kDevice>
Figures InputsenseFigures(SharpenParams& p, const FilterRecord& record) {
  // The model takes the parameters as const; `MeasuredDetail` is the one that gets them in
  // modifiable form.
  return InputsenseModel(kDevice, p, record.imageSize, MeasuredDetail(p, record));
}

Figures InternetFigures(SharpenParams& p, const FilterRecord& record) {
  return InternetModel(p, record.imageSize, MeasuredDetail(p, record));
}

template <const Device& kDevice>
void SetEdgewardDefaults(PluginGlobals& globals, ParameterBlock& block) {
  // The rest of the measurement starts afresh here, with an empty histogram and `analysisReset`
  // set.
  SharpenParams defaults = DefaultParams(kDevice, *globals.filterRecord);
  defaults.detailLevel = ParamsOf<SharpenParams>(block).detailLevel;  // Stands in if the pre-scan gets no tile.
  SetDefaults(globals, block, defaults);
}

template <Model kModel>
void RenderEdgeward(PluginGlobals& globals, ParameterBlock& block) {
  auto& p = ParamsOf<SharpenParams>(block);
  // The model has already worked the profile's radius and amount into the figures. The kernel gets
  // the profile as well for its `shadowEighths`.
  Sharpen(globals, block, kModel(p, *globals.filterRecord), ProfileOf(p.profile));
}

// Runs the same model as the render, so both start from the same figures. The lines quote the
// radius before the kernel divides it by the preview zoom and caps it at 10.
template <Model kModel, Report kReport>
InfoLines EdgewardInfoLines(PluginGlobals& globals, ParameterBlock& block) {
  return kReport(kModel(ParamsOf<SharpenParams>(block), *globals.filterRecord), globals);
}

// Has no `prescan`, because `DeviceModel` works from the user's choices and needs no measured
// detail.
template <const Device& kDevice>
constexpr Filter kDeviceSharpener{
    .setDefaults = SetEdgewardDefaults<kDevice>,
    .render = RenderEdgeward<DeviceFigures<kDevice>>,
    .buildDialog = [](auto& globals, auto& block) { BuildEdgewardDeviceDialog(kDevice, globals, block); },
    .reach = SharpenReach,
    .infoLines = EdgewardInfoLines<DeviceFigures<kDevice>, DeviceReport>,
};

// The pre-scan belongs to these filters because their figures depend on the measured detail, in
// the info lines as well as in the render.
template <const Device& kDevice>
constexpr Filter kInputsenseSharpener{
    .setDefaults = SetEdgewardDefaults<kDevice>,
    .render = RenderEdgeward<InputsenseFigures<kDevice>>,
    .buildDialog = [](auto& globals, auto& block) { BuildEdgewardInputsenseDialog(kDevice, globals, block); },
    .reach = SharpenReach,
    .prescan = RunInputsensePrescan,
    .infoLines = EdgewardInfoLines<InputsenseFigures<kDevice>, InputsenseReport>,
};

}  // namespace

// A const at namespace scope is private to its file unless declared extern, so without that word
// no other file could link to these filters.
extern const Filter kEdgewardOffset = kDeviceSharpener<kOffset>;
extern const Filter kEdgewardColorLaser = kDeviceSharpener<kColorLaser>;
extern const Filter kEdgewardInkjet = kDeviceSharpener<kInkjet>;

extern const Filter kEdgewardOffsetInputsense = kInputsenseSharpener<kOffset>;
extern const Filter kEdgewardColorLaserInputsense = kInputsenseSharpener<kColorLaser>;
extern const Filter kEdgewardInkjetInputsense = kInputsenseSharpener<kInkjet>;

// Written out instead of using a device template: neither its model nor its dialog takes a device,
// and the builder fits the hook without a lambda.
extern const Filter kEdgewardInternetInputsense{
    .setDefaults = SetEdgewardDefaults<kOffset>,  // Only the profile and the print size are read.
    .render = RenderEdgeward<InternetFigures>,
    .buildDialog = BuildEdgewardInternetInputsenseDialog,
    .reach = SharpenReach,
    .prescan = RunInputsensePrescan,
    .infoLines = EdgewardInfoLines<InternetFigures, InternetReport>,
};

}  // namespace qor
