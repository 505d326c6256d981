#include "platform/win32/instance.h"

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace qor {
namespace {

HINSTANCE moduleInstance;

}  // namespace

HINSTANCE ModuleInstance() { return moduleInstance; }

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) moduleInstance = instance;
  // Our private C++ runtime would keep its reserve for exceptions, and hosts load and unload us many times.
  if (reason == DLL_PROCESS_DETACH) __gnu_cxx::__freeres();
  return TRUE;
}

}  // namespace qor
