/*
 * Keeps converted colours in a fixed table in host memory, where a key may sit in up to seven
 * slots, at multiples of its hash. Lookups and inserts go through a pointer that is set only
 * between Lock and Unlock. Entries leave the table only all together, and the probing relies on
 * that.
 */
#include "shell/image/color_cache.h"

#include <algorithm>
#include <utility>

#include "shell/host_error.h"
#include "shell/host_memory.h"

namespace qor {
namespace {

constexpr uint32_t kClearThreshold = ColorCache::kCapacity * 9 / 10;

}  // namespace

ColorCache::ColorCache(const HandleProcs* handleSuite, int keySize, bool tolerant)
    : keySize_(keySize), tolerant_(tolerant) {
  OwnedHandle table(NewHostHandle(handleSuite, kCapacity * sizeof(Entry)), {handleSuite});
  std::fill_n(HandleLock(handleSuite, table.get()).As<Entry>(), kCapacity, Entry{});
  tableHandle_ = table.release();
}

void ColorCache::Destroy(const HandleProcs* handleSuite) {
  Unlock(handleSuite);
  DisposeHostHandle(handleSuite, std::exchange(tableHandle_, nullptr));
}

void ColorCache::Lock(const HandleProcs* handleSuite) {
  if (!tableHandle_) throw HostError{kOutOfMemory};  // Destroyed after an earlier failure.
  // Locks are not counted: a second Lock changes nothing, and the first Unlock ends both.
  if (!table_) table_ = static_cast<Entry*>(LockHostHandle(handleSuite, tableHandle_));
}

void ColorCache::Unlock(const HandleProcs* handleSuite) {
  if (std::exchange(table_, nullptr)) UnlockHostHandle(handleSuite, tableHandle_);
}

std::optional<Color> ColorCache::Lookup(Color key) const {
  const uint32_t hash = Hash(key);
  for (uint32_t probe = 1; probe <= kProbeCount; ++probe) {
    const Entry& entry = table_[probe * hash % kCapacity];
    // Insert takes the first free slot of the same sequence, so a free slot proves that the key is
    // absent.
    if (!entry.taken) break;
    if (KeysMatch(key, entry.key)) return entry.value;
  }
  return std::nullopt;
}

// Does not check whether the key is already there; without a Lookup first, a repeated key takes a
// second slot.
bool ColorCache::Insert(Color key, Color value) {
  const uint32_t hash = Hash(key);
  for (uint32_t probe = 1; probe <= kProbeCount; ++probe) {
    Entry& entry = table_[probe * hash % kCapacity];
    if (entry.taken) continue;
    // Clearing comes before the write, so the new entry survives it. A cache that is not tolerant
    // is never cleared here and fills until Insert fails.
    if (fillCount_++ > kClearThreshold && tolerant_) Clear();
    entry = {key, value, true};
    return true;
  }
  return false;
}

// How many low bits of each channel make no difference between two keys.
Color ColorCache::IgnoredBits() const {
  if (!tolerant_) return {};
  if (keySize_ == 4) return fastCompare_ ? Color{1, 1, 2, 1} : Color{1, 1, 1, 0};
  return fastCompare_ ? Color{1, 1, 1} : Color{};
}

uint32_t ColorCache::Hash(Color key) const {
  const Color ignored = IgnoredBits();
  uint32_t hash = 0;
  // The shift drops the bits that KeysMatch ignores, so matching keys share a hash: with one bit
  // ignored, 10 and 11 both give 5.
  for (int i = 0; i < keySize_; ++i) hash = hash * 256 + (static_cast<int8_t>(key[i]) >> ignored[i]);
  return hash % kCapacity;
}

bool ColorCache::KeysMatch(Color a, Color b) const {
  const Color ignored = IgnoredBits();
  int difference = 0;
  for (size_t i = 0; i < a.size(); ++i) difference |= (a[i] ^ b[i]) >> ignored[i];
  return difference == 0;
}

void ColorCache::Clear() {
  fillCount_ = 0;
  std::fill_n(table_, kCapacity, Entry{});
}

}  // namespace qor
