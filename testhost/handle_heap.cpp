/*
 * Serves handles from a map whose keys are the addresses of the Block records. A record stays put
 * for the life of its handle, while the bytes it owns may move whenever no lock is held. Callers
 * therefore lock a handle to get an address, unlock it when done, and dispose of it only when
 * unlocked.
 */
#include "testhost/handle_heap.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace testhost {
namespace {

constexpr int32_t kLargestMovingBlock = 0x10000;

void Require(bool condition, const char* misuse) {
  if (condition) return;
  std::fprintf(stderr, "testhost: the module %s\n", misuse);
  std::abort();
}

}  // namespace

qor::Handle HandleHeap::New(int32_t size) {
  Require(size >= 0, "asked for a negative size");
  if (allocationFault.Strikes()) return nullptr;
  auto block = std::make_unique<Block>(Block{std::make_unique_for_overwrite<uint8_t[]>(size), size, 0});
  if (unkind) std::fill_n(block->bytes.get(), size, 0xA5);
  bytes_ += size;
  peakBytes_ = std::max(peakBytes_, bytes_);
  const auto handle = reinterpret_cast<qor::Handle>(block.get());
  blocks_[handle] = std::move(block);
  return handle;
}

void HandleHeap::Dispose(qor::Handle handle) {
  Require(Find(handle).locks == 0, "disposed of a locked handle");
  // The size has to be read before the record is erased.
  bytes_ -= Find(handle).size;
  blocks_.erase(handle);
}

void* HandleHeap::Lock(qor::Handle handle) {
  // The lookup comes first, so a bad handle aborts even on a call that is armed to fail.
  Block& block = Find(handle);
  if (lockFault.Strikes()) return nullptr;
  ++block.locks;
  ++locks_;
  return block.bytes.get();
}

void HandleHeap::Unlock(qor::Handle handle) {
  Block& block = Find(handle);
  Require(block.locks-- > 0, "unlocked a handle that was not locked");
  --locks_;
  // The new buffer is allocated while the old one still exists, so the address is sure to change
  // and a pointer kept from Lock goes stale. Blocks above 65536 bytes stay where they are.
  if (unkind && block.locks == 0 && block.size <= kLargestMovingBlock) {
    auto moved = std::make_unique_for_overwrite<uint8_t[]>(block.size);
    std::copy_n(block.bytes.get(), block.size, moved.get());
    block.bytes = std::move(moved);
  }
}

HandleHeap::Block& HandleHeap::Find(qor::Handle handle) {
  const auto found = blocks_.find(handle);
  Require(found != blocks_.end(), "used a handle that does not exist");
  return *found->second;
}

}  // namespace testhost
