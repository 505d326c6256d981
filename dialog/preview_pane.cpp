/*
 * Fetches a reduced window of the image from the host, keeps a copy, and filters and shows the
 * part in view. Each layer has a cache of unfiltered pixels and a display copy that the filter
 * overwrites, so `UpdateDisplay` must refill the display before each run. A drag only refills and
 * paints; the release commits the scroll, fetches again if the viewport is windowed, and renders.
 * Without an image, or after a failed render, the pane is painted white.
 */
#include "dialog/preview_pane.h"

#include <new>

#include "shell/host_error.h"
#include "shell/tiling.h"

namespace qor {
namespace {

// A preview is not worth the dialog: what goes wrong with it ends here.
template <class Work>
bool Succeeds(Work work) {
  // Only these two kinds of exception are turned into false; others pass through to the caller.
  try {
    work();
    return true;
  } catch (const HostError&) {
    return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// Keeps the size and drops the position: 40 to 100 becomes 0 to 60.
Rect AtOrigin(const Rect& rect) { return {.bottom = rect.Height(), .right = rect.Width()}; }

void RequestWindow(FilterRecord& record, const Rect& window, int32_t zoom) {
  RequestTile(record, window);
  record.maskRect = record.inRect;
  // Image and mask share one rate, so that their pixels match one to one. A zoom of 2 gives twice
  // `kFixedOne`.
  record.inputRate = record.maskRate = zoom * kFixedOne;
  record.inputPadding = record.outputPadding = record.maskPadding = 0;
}

}  // namespace

PreviewPane::PreviewPane(const Control& parent, const Rect& place, PluginGlobals& globals, ParameterBlock& block,
                         std::function<void()> onRendered)
    : DragTracker(parent, place, std::bind_front(&PreviewPane::Drag, this)),
      globals_(globals),
      block_(block),
      onRendered_(std::move(onRendered)),
      viewport_(ToRect(globals.filterRecord->filterRect), Bounds(), block.zoom) {
  Fetch();
}

void PreviewPane::Render() {
  const Rect before = viewport_.PaintRect();
  // The cache holds pixels at the old zoom, so a new zoom needs a new fetch.
  if (viewport_.Zoom() != block_.zoom) {
    viewport_.Rezoom(block_.zoom);
    Fetch();
  }
  UpdateDisplay();
  if (image_) RunFilter(image_->display);
  onRendered_();
  // Where the new picture does not cover all of the old one, the remains must be wiped. If the
  // width shrinks from 100 to 80, the intersection differs from `before` and the pane is cleared.
  if (Intersection(before, viewport_.PaintRect()) != before) Clear();
  OnPaint();
}

void PreviewPane::OnPaint() { image_ && !renderFailed_ ? Display(image_->display) : Clear(); }

void PreviewPane::OnButtonUp(Point at, MouseButton button) {
  DragTracker::OnButtonUp(at, button);
  viewport_.CommitScroll();
  if (viewport_.Windowed()) Fetch();
  Render();
}

void PreviewPane::Drag(Point offset, MouseButton button) {
  if (button != MouseButton::Left || !viewport_.Scrollable()) return;
  viewport_.Drag(offset);
  UpdateDisplay();
  OnPaint();
}

void PreviewPane::Fetch() {
  // Released first, so that each early return below leaves an empty pane and not pixels of a
  // former window.
  ReleaseRegions();
  FilterRecord& record = *globals_.filterRecord;
  if (viewport_.FetchRect().Empty() || !record.advanceState) return;
  RequestWindow(record, viewport_.FetchRect(), viewport_.Zoom());
  if (record.advanceState() != kSuccess || !record.inData) return;

  const bool kept = Succeeds([&] {
    image_.emplace(Keep(record.inData, record.planes, record.inRowBytes));
    if (record.haveMask && record.maskData) mask_.emplace(Keep(record.maskData, 1, record.maskRowBytes));
  });
  // Drops both layers, because the image may have been kept before the mask failed, and would then
  // be shown without it.
  if (!kept) ReleaseRegions();
}

// The host's buffer lasts only until its next delivery.
PreviewPane::Layer PreviewPane::Keep(void* pixels, int32_t colBytes, int32_t rowBytes) const {
  const ImageRegion delivered{.rect = AtOrigin(viewport_.FetchRect()),
                              .base = static_cast<uint8_t*>(pixels),
                              .colBytes = colBytes,
                              .rowBytes = rowBytes};
  const auto create = [&](const Rect& rect) {
    return CreateRegion(globals_, rect, 1, globals_.filterRecord->imageMode, colBytes);
  };
  Layer layer{create(delivered.rect), create(AtOrigin(viewport_.ViewRect()))};
  CopyRegionRect(layer.cache, {}, delivered, delivered.rect);
  return layer;
}

void PreviewPane::ReleaseRegions() {
  image_.reset();
  mask_.reset();
}

void PreviewPane::UpdateDisplay() {
  if (image_) CopyRegionRect(image_->display, {}, image_->cache, viewport_.ViewRect());
  if (mask_) CopyRegionRect(mask_->display, {}, mask_->cache, viewport_.ViewRect());
}

// At the zoom's rate and in its place in the image, the region gives the renderer the coordinates of the final pass.
void PreviewPane::RunFilter(ImageRegion region) {
  if (!globals_.module->line.previewAtRateOne) {
    const Rect window = viewport_.FetchRect();
    // `region` is a copy, so its new rate and place leave the display layer alone, while its base
    // still points to that layer's pixels. With the window at 100, the view at 20 in it and a zoom
    // of 2, the left edge becomes (20 + 100) * 2 = 240.
    region.rate = viewport_.Zoom();
    region.rect = region.activeRect =
        MultiplyRect(ShiftRect(viewport_.ViewRect(), window.left, window.top), region.rate);
  }
  block_.source = block_.destination = region;
  renderFailed_ = !Succeeds([&] { globals_.module->filter.render(globals_, block_); });
  // Reached after a caught failure too, so the block does not keep pointing at the preview's
  // pixels.
  block_.source = block_.destination = {};
}

void PreviewPane::Display(const ImageRegion& picture) const {
  const FilterRecord& record = *globals_.filterRecord;
  if (!record.displayPixels) return;

  PSPixelMask mask{};
  if (mask_) mask = {.maskData = mask_->display.base, .rowBytes = mask_->display.rowBytes, .colBytes = 1};
  const Rect view = viewport_.ViewRect();
  const PSPixelMap map{
      .version = 1,
      .bounds = {view.top, view.left, view.bottom, view.right},
      .imageMode = static_cast<int32_t>(record.imageMode),
      .rowBytes = picture.rowBytes,
      .colBytes = picture.colBytes,
      .planeBytes = 1,
      .baseAddr = picture.base,
      .masks = mask_ ? &mask : nullptr,
  };
  const Rect place = viewport_.PaintRect();
  // The temporary canvas lives until the end of the statement, so its device context is there for
  // the whole call.
  record.displayPixels(&map, &map.bounds, place.top, place.left, Canvas(WindowHandle()).DeviceContext());
}

void PreviewPane::Clear() const { Canvas(WindowHandle()).FillRectangle(Bounds(), kWhiteInk); }

}  // namespace qor
