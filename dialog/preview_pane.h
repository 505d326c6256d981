#pragma once

#include <functional>
#include <optional>

#include "dialog/drag_controls.h"
#include "dialog/viewport.h"
#include "shell/records.h"

namespace qor {

// The live preview. The host delivers the image reduced by the block's zoom, the filter's renderer works in place on
// the visible part, and the host draws the result. While the user drags it, it shows the unfiltered pixels.
// When the host fails or memory runs out, the pane is empty.
class PreviewPane : public DragTracker {
 public:
  PreviewPane(const Control& parent, const Rect& place, PluginGlobals& globals, ParameterBlock& block,
              std::function<void()> onRendered);

  void Render();

  void OnPaint() override;
  void OnButtonUp(Point at, MouseButton button) override;

 private:
  // The image or its selection mask. Both regions lie at the origin.
  struct Layer {
    OwnedRegion cache;    // The fetched window.
    OwnedRegion display;  // The visible part.
  };

  void Fetch();
  Layer Keep(void* pixels, int32_t colBytes, int32_t rowBytes) const;
  void ReleaseRegions();
  void UpdateDisplay();
  void RunFilter(ImageRegion region);
  void Drag(Point offset, MouseButton button);
  void Display(const ImageRegion& picture) const;
  void Clear() const;

  PluginGlobals& globals_;
  ParameterBlock& block_;
  std::function<void()> onRendered_;
  Viewport viewport_;
  std::optional<Layer> image_;
  std::optional<Layer> mask_;
  bool renderFailed_ = false;
};

}  // namespace qor
