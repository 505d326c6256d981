#pragma once

#include <windows.h>

namespace qor {

// This module, for loading its dialog templates and bitmaps.
HINSTANCE ModuleInstance();

}  // namespace qor
