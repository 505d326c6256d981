#include "dialog/rows.h"
#include "platform/system.h"
#include "shell/selectors.h"

namespace qor {

// There are no controls yet: asking for the dialog fails, and the run ends as cancelled.
void ShowMainDialog(PluginGlobals& /*globals*/, ParameterBlock& /*block*/) {
  ShowMessage(nullptr, "dialog failure", kProductName);
}

void BuildDialog(PluginGlobals& /*globals*/, ParameterBlock& /*block*/, const std::vector<Row>& /*rows*/) {}

}  // namespace qor
