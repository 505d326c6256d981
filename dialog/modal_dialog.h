#pragma once

#include "platform/window.h"
#include "shell/selectors.h"

namespace qor {

// Runs a modal dialog, or tells the user that it could not be made.
inline void RunOrReport(const char* templateName, Window owner, WindowHandler& handler) {
  if (RunModalDialog(templateName, owner, handler) <= 0) ShowMessage(nullptr, "dialog failure", kProductName);
}

}  // namespace qor
