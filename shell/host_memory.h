// Memory comes from the host's handle suite or, when the host has none that we can use, from the system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/host_interface.h"

namespace qor {

bool HandleSuiteUsable(const HandleProcs* procs);

// Making and locking throw `HostError` when memory runs out. A new handle holds garbage.
Handle NewHostHandle(const HandleProcs* procs, size_t size);
void DisposeHostHandle(const HandleProcs* procs, Handle handle);
void* LockHostHandle(const HandleProcs* procs, Handle handle);
void UnlockHostHandle(const HandleProcs* procs, Handle handle);

template <void (*kRelease)(const HandleProcs*, Handle)>
struct HandleReleaser {
  const HandleProcs* procs;

  void operator()(Handle handle) const { kRelease(procs, handle); }
};

using OwnedHandle = std::unique_ptr<OpaqueHandle, HandleReleaser<DisposeHostHandle>>;

// Keeps a handle locked while it lives.
class HandleLock {
 public:
  HandleLock(const HandleProcs* procs, Handle handle)
      : address_(LockHostHandle(procs, handle)), locked_(handle, {procs}) {}

  template <class T>
  T* As() const {
    return static_cast<T*>(address_);
  }

 private:
  void* address_;
  std::unique_ptr<OpaqueHandle, HandleReleaser<UnlockHostHandle>> locked_;
};

// Working memory: a handle of our own, locked from its making to its end.
class HostBuffer {
 public:
  HostBuffer(const HandleProcs* procs, size_t size)
      : handle_(NewHostHandle(procs, size), {procs}), lock_(procs, handle_.get()) {}
  HostBuffer(HostBuffer&&) = default;
  HostBuffer& operator=(HostBuffer&&) = delete;  // It would dispose of the old handle before unlocking it.

  template <class T = uint8_t>
  T* Data() const {
    return lock_.As<T>();
  }

 private:
  OwnedHandle handle_;
  HandleLock lock_;
};

// A new unlocked handle holding a freshly initialised `Record`. Hosts move and copy such memory as they please.
template <class Record>
Handle NewRecordHandle(const HandleProcs* procs) {
  static_assert(std::is_trivially_copyable_v<Record>);
  OwnedHandle handle(NewHostHandle(procs, sizeof(Record)), {procs});
  std::construct_at(HandleLock(procs, handle.get()).As<Record>());
  return handle.release();
}

}  // namespace qor
