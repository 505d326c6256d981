// The two records that the host keeps for a module between its calls.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

#include "platform/host_interface.h"
#include "shell/image/color_cache.h"
#include "shell/image/region.h"
#include "shell/module.h"

namespace qor {

// Lives in the host's `data` word.
struct PluginGlobals {
  // Valid for the current call only.
  const Module* module;
  FilterRecord* filterRecord;

  // For CMYK images, from start to finish.
  ColorCache toRgbCache;
  ColorCache fromRgbCache;

  bool accelerated;    // As the last dialog left it.
  bool prescanActive;  // Set while a filter's pre-scan measures a tile.
};

// The filter's own part of the block. It holds the filter's `Params`: a struct that begins with the int32 parameters
// in the order of their scripting keys, whose initialisers are the defaults.
class FilterArea {
 public:
  template <class Params>
  void Assign(const Params& params) {
    static_assert(std::is_trivially_copyable_v<Params> && sizeof(Params) <= kSize);
    static_assert(alignof(Params) <= alignof(int32_t));
    new (bytes_) Params(params);
  }

  template <class Params>
  Params& As() {
    return *std::launder(reinterpret_cast<Params*>(bytes_));
  }

  int32_t Get(size_t index) const {
    int32_t value = 0;
    std::memcpy(&value, bytes_ + index * sizeof value, sizeof value);
    return value;
  }

  void Set(size_t index, int32_t value) { std::memcpy(bytes_ + index * sizeof value, &value, sizeof value); }

 private:
  static constexpr size_t kSize = 1088;  // The sharpeners keep a histogram here.

  alignas(int32_t) std::byte bytes_[kSize];
};

enum InvocationMarker : int32_t {
  ImNone = 0,
  ImShowDialog = 'X',  // The host asked for parameters.
  ImPrepared = 'M',    // A repeated or scripted run.
};

struct TileLayout {
  int32_t tileWidth = 200;
  int32_t tileHeight = 200;
  int32_t tileMargin = 100;  // Context on every side that borders another tile.
};

struct Tile {
  Rect rect;  // What the host delivers.
  Rect core;  // What the renderer writes.
};

class MainDialog;

// Lives in the `parameters` handle of the filter record.
struct ParameterBlock {
  FilterArea params;
  InvocationMarker invocationMarker;

  TileLayout layout;
  TileLayout passLayout;  // For the pass under way.
  Tile tile;

  // What the renderer reads and writes: the host's buffers, or the preview's one region as both.
  ImageRegion source;
  ImageRegion destination;

  // Valid while the dialog is open.
  MainDialog* dialog;
  bool dialogOpen;
  bool refreshPending;  // A control has changed a parameter since the last preview.
  bool cancelled;       // From the opening of the dialog until OK.
  int32_t zoom;         // Image pixels per preview pixel.
};

template <class Params>
Params& ParamsOf(ParameterBlock& block) {
  return block.params.As<Params>();
}

}  // namespace qor
