/*
 * Walks the filter rectangle tile by tile and keeps the host's record in step with the walk.
 * BeginTiling settles the layout and requests the first tile; once the host has filled its
 * buffers, BindHostRegions describes them to the filter, and AdvanceTile requests the next tile.
 * The position lives in the block's `tile` and `passLayout`, from which the next tile is computed.
 * After the last tile EndTiling empties the request.
 */
#include "shell/tiling.h"

#include <algorithm>

#include "shell/host_error.h"

namespace qor {
namespace {

// A remainder no larger than a core and its margin is taken whole, so that no sliver of a tile is left.
int32_t CoreEnd(int32_t start, int32_t size, int32_t margin, int32_t limit) {
  // With size 100 and margin 10, a start of 0 and a limit of 110 give one core of 110, while a
  // limit of 111 gives a core of 100 and leaves 11 for the next.
  return start + size + margin < limit ? start + size : limit;
}

Tile TileAt(Point corner, const Rect& filterRect, const TileLayout& layout) {
  const Rect core{
      .top = corner.y,
      .left = corner.x,
      .bottom = CoreEnd(corner.y, layout.tileHeight, layout.tileMargin, filterRect.bottom),
      .right = CoreEnd(corner.x, layout.tileWidth, layout.tileMargin, filterRect.right),
  };
  return {.rect = Intersection(GrowRect(core, layout.tileMargin, layout.tileMargin), filterRect), .core = core};
}

// `layout` with a margin that covers all that the renderer reads around a core, and cores that keep twice the margin,
// as the defaults do, so that the overlap stays the same share of the work.
TileLayout PassLayout(const TileLayout& layout, int32_t reach) {
  // A layout of 100 by 100 with margin 8 and a reach of 60 becomes 120 by 120 with margin 60.
  const int32_t margin = std::max(layout.tileMargin, reach);
  return {std::max(layout.tileWidth, 2 * margin), std::max(layout.tileHeight, 2 * margin), margin};
}

ImageRegion HostRegion(const FilterRecord& record, Rect16 rect, void* data, int32_t rowBytes) {
  // A null buffer is accepted for an empty rectangle only.
  if (!data && !ToRect(rect).Empty()) throw HostError{kOutOfMemory};
  return {
      .rect = ToRect(rect),
      .activeRect = ToRect(rect),
      .mode = record.imageMode,
      .base = static_cast<uint8_t*>(data),
      .colBytes = record.planes,
      .rowBytes = rowBytes,
  };
}

void ReportProgress(const FilterRecord& record, int32_t done, int32_t total) {
  if (record.progressProc) record.progressProc(done, total);
}

}  // namespace

Tile FirstTile(const Rect& filterRect, const TileLayout& layout) {
  return TileAt(filterRect.TopLeft(), filterRect, layout);
}

std::optional<Tile> NextTile(const Rect& filterRect, const Tile& tile, const TileLayout& layout) {
  // Without this, a rectangle that has height but no width would still yield a tile for each row
  // of cores.
  if (filterRect.Empty()) return std::nullopt;
  if (tile.core.right < filterRect.right) return TileAt({tile.core.right, tile.core.top}, filterRect, layout);
  // All cores of a row end at the same bottom, so the last one tells where the next row starts.
  if (tile.core.bottom < filterRect.bottom) return TileAt({filterRect.left, tile.core.bottom}, filterRect, layout);
  return std::nullopt;
}

void RequestTile(FilterRecord& record, const Rect& rect) {
  record.inRect = record.outRect = ToRect16(rect);
  record.inLoPlane = record.outLoPlane = 0;
  record.inHiPlane = record.outHiPlane = static_cast<int16_t>(record.planes - 1);
  record.inputPadding = record.outputPadding = record.maskPadding = 255;
  record.maskRect = {};
  record.inputRate = record.maskRate = 0;
}

ImageRegion HostInputRegion(const FilterRecord& record) {
  return HostRegion(record, record.inRect, record.inData, record.inRowBytes);
}

void BindHostRegions(PluginGlobals& globals, ParameterBlock& block) {
  const FilterRecord& record = *globals.filterRecord;
  block.source = HostInputRegion(record);
  block.destination = HostRegion(record, record.outRect, record.outData, record.outRowBytes);
  // Clipping to both delivered rectangles keeps the active rectangle inside either buffer. The
  // margin stays readable through `source.rect`.
  block.source.activeRect = block.destination.activeRect =
      Intersection(block.tile.core, Intersection(block.source.rect, block.destination.rect));
}

void BeginTiling(PluginGlobals& globals, ParameterBlock& block) {
  FilterRecord& record = *globals.filterRecord;
  ReportProgress(record, 1, 100);
  // A filter without a `reach` function gets the layout's own margin.
  const auto reach = globals.module->filter.reach;
  block.passLayout = PassLayout(block.layout, reach ? reach(block) : 0);
  block.tile = FirstTile(ToRect(record.filterRect), block.passLayout);
  RequestTile(record, block.tile.rect);
  ReportProgress(globals, block);
}

bool AdvanceTile(PluginGlobals& globals, ParameterBlock& block) {
  const auto next = NextTile(ToRect(globals.filterRecord->filterRect), block.tile, block.passLayout);
  // The block and the record still describe the last tile here; EndTiling clears the request.
  if (!next) return false;
  block.tile = *next;
  RequestTile(*globals.filterRecord, block.tile.rect);
  return true;
}

void EndTiling(PluginGlobals& globals) {
  FilterRecord& record = *globals.filterRecord;
  // Empty rectangles tell the host that no further tile is wanted.
  record.inRect = record.outRect = record.maskRect = {};
  record.inLoPlane = record.inHiPlane = record.outLoPlane = record.outHiPlane = 0;
}

void ReportProgress(const PluginGlobals& globals, const ParameterBlock& block) {
  const Rect all = ToRect(globals.filterRecord->filterRect);
  const Rect& core = block.tile.core;
  if (all.Empty()) return;  // Hosts divide by the total.
  // Counts the full rows above the core, then the current row of cores up to its right edge. In a
  // rectangle of 200 by 300 at the origin with cores of 100 by 100, the third tile reports 100 *
  // 200 + 100 * 100 = 30000 of 60000.
  ReportProgress(*globals.filterRecord, core.top * all.right + core.Height() * core.right, all.bottom * all.right);
}

}  // namespace qor
