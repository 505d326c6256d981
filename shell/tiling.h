// The filter rectangle is fetched and filtered in tiles, row by row. Each of its pixels lies in exactly one core.
#pragma once

#include <optional>

#include "shell/records.h"

namespace qor {

Tile FirstTile(const Rect& filterRect, const TileLayout& layout);
std::optional<Tile> NextTile(const Rect& filterRect, const Tile& tile, const TileLayout& layout);

// Asks the host for all planes of `rect` at full size, without a mask.
void RequestTile(FilterRecord& record, const Rect& rect);

// The host's input buffer as it was last delivered.
ImageRegion HostInputRegion(const FilterRecord& record);

// Points the block's two regions at the host's buffers, with the current core as their active rectangle.
void BindHostRegions(PluginGlobals& globals, ParameterBlock& block);

void BeginTiling(PluginGlobals& globals, ParameterBlock& block);
bool AdvanceTile(PluginGlobals& globals, ParameterBlock& block);  // False after the last tile.
void EndTiling(PluginGlobals& globals);

void ReportProgress(const PluginGlobals& globals, const ParameterBlock& block);

}  // namespace qor
