#pragma once

#include "platform/host_interface.h"

namespace qor {

// Ends the current selector with this result.
struct HostError {
  HostResult result;
};

}  // namespace qor
