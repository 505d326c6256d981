// One invocation is: parameters (only if the host wants the dialog), prepare, start, continue for each tile, finish.
#pragma once

#include "platform/host_interface.h"
#include "shell/module.h"

namespace qor {

inline constexpr char kProductName[] = "qor Edgeward 1.0";

// Serves one call of the host.
HostResult RunSelector(const Module& module, Selector selector, FilterRecord* record, intptr_t* data) noexcept;

// Supplied by the dialog layer: runs the modal dialog, in which only OK clears `block.cancelled`.
void ShowMainDialog(PluginGlobals& globals, ParameterBlock& block);

}  // namespace qor
