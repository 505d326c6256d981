#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/host_interface.h"

namespace testhost {

// Makes the call that it is armed for fail. Calls count from 1.
struct Fault {
  int failAt = 0;
  int calls = 0;

  bool Strikes() { return ++calls == failAt; }
  bool HasStruck() const { return failAt > 0 && calls >= failAt; }
};

// The memory behind the handle suite, as unkind as a real host's: new blocks hold garbage, and unlocked ones move.
// Misuse of a handle aborts the program.
class HandleHeap {
 public:
  qor::Handle New(int32_t size);
  void Dispose(qor::Handle handle);
  void* Lock(qor::Handle handle);
  void Unlock(qor::Handle handle);
  int32_t Size(qor::Handle handle) { return Find(handle).size; }

  size_t Count() const { return blocks_.size(); }
  int Locks() const { return locks_; }
  size_t PeakBytes() const { return peakBytes_; }

  Fault allocationFault;
  Fault lockFault;
  bool unkind = true;  // Off for timing.

 private:
  struct Block {
    std::unique_ptr<uint8_t[]> bytes;
    int32_t size;
    int locks;
  };

  Block& Find(qor::Handle handle);

  std::map<qor::Handle, std::unique_ptr<Block>> blocks_;
  int locks_ = 0;
  size_t bytes_ = 0;
  size_t peakBytes_ = 0;
};

}  // namespace testhost
