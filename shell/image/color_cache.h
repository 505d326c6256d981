#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/host_interface.h"

namespace qor {

// The channels of one pixel in any image mode; those that the mode lacks are 0.
using Color = std::array<uint8_t, 4>;

// Remembers the host's colour conversions in an open-addressing table of fixed size.
//
// The cache itself lives in host memory between calls, where no destructor runs: whoever makes one calls `Destroy`.
class ColorCache {
 public:
  static constexpr uint32_t kCapacity = 200'007;
  static constexpr int kProbeCount = 7;

  ColorCache() = default;

  // A tolerant cache ignores the lowest bit of C, M and Y, and starts afresh when it is nine tenths full.
  ColorCache(const HandleProcs* handleSuite, int keySize, bool tolerant);
  void Destroy(const HandleProcs* handleSuite);

  // Makes a tolerant cache ignore low bits in every channel, for more hits.
  void SetFastCompare(bool fast) { fastCompare_ = fast; }

  // `Lookup` and `Insert` work between these two.
  void Lock(const HandleProcs* handleSuite);
  void Unlock(const HandleProcs* handleSuite);

  std::optional<Color> Lookup(Color key) const;
  bool Insert(Color key, Color value);  // False when every slot that the key may use is taken.

 private:
  struct Entry {
    Color key;
    Color value;
    bool taken;
  };

  Color IgnoredBits() const;
  uint32_t Hash(Color key) const;
  bool KeysMatch(Color a, Color b) const;
  void Clear();

  Handle tableHandle_ = nullptr;
  Entry* table_ = nullptr;
  uint32_t fillCount_ = 0;
  int keySize_ = 0;
  bool tolerant_ = false;
  bool fastCompare_ = false;
};

}  // namespace qor
