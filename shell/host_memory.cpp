#include "shell/host_memory.h"

#include <algorithm>

#include "platform/system.h"
#include "shell/host_error.h"

namespace qor {
namespace {

// What a fallback handle points at. The tag lets a host tell it from a handle of its own.
struct MasterBlock {
  void* data;
  uint32_t kind = 0x464F544F;
};

MasterBlock* MasterBlockOf(Handle handle) { return reinterpret_cast<MasterBlock*>(handle); }

Handle FallbackNewHandle(size_t size) {
  void* master = AllocateGlobalMemory(sizeof(MasterBlock));
  if (!master) return nullptr;
  void* data = AllocateGlobalMemory(size);
  if (!data) {
    FreeGlobalMemory(master);
    return nullptr;
  }
  return reinterpret_cast<Handle>(new (master) MasterBlock{.data = data});
}

void FallbackDisposeHandle(Handle handle) {
  FreeGlobalMemory(MasterBlockOf(handle)->data);
  FreeGlobalMemory(handle);
}

}  // namespace

bool HandleSuiteUsable(const HandleProcs* procs) {
  return procs && procs->handleProcsVersion == 1 && static_cast<uint16_t>(procs->numHandleProcs) >= 7 &&
         procs->newProc && procs->disposeProc && procs->getSizeProc && procs->setSizeProc;
}

Handle NewHostHandle(const HandleProcs* procs, size_t size) {
  size = std::max<size_t>(size, 1);  // An empty handle has no address, which would look like a failed lock.
  Handle handle = HandleSuiteUsable(procs) ? procs->newProc(static_cast<int32_t>(size)) : FallbackNewHandle(size);
  if (!handle) throw HostError{kOutOfMemory};
  return handle;
}

void DisposeHostHandle(const HandleProcs* procs, Handle handle) {
  if (!handle) return;
  HandleSuiteUsable(procs) ? procs->disposeProc(handle) : FallbackDisposeHandle(handle);
}

void* LockHostHandle(const HandleProcs* procs, Handle handle) {
  void* address = HandleSuiteUsable(procs) ? procs->lockProc(handle, /*moveHigh=*/1) : MasterBlockOf(handle)->data;
  if (!address) throw HostError{kOutOfMemory};
  return address;
}

void UnlockHostHandle(const HandleProcs* procs, Handle handle) {
  if (HandleSuiteUsable(procs)) procs->unlockProc(handle);
}

}  // namespace qor
