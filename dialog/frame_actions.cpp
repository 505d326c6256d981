// What the frame's buttons do.

#include <algorithm>

#include "dialog/frame.h"
#include "shell/settings_file.h"

namespace qor {
namespace {

constexpr int32_t kMaxZoom = 10;  // For the button; a huge image opens at more.

std::string ProposedFileName(const Module& module) {
  std::string name = std::string(module.settingsTitle) + ".qor";
  for (const char forbidden : {':', '/'}) std::ranges::replace(name, forbidden, '_');
  return name;
}

}  // namespace

// The rows go first: they may pull a value into their range, and the preview is to show what OK would give.
void Frame::OnReload() {
  RootPanel::OnReload();
  OnParamsChanged();
}

void Frame::OnOk() {
  block_.cancelled = false;
  EndModalDialog(WindowHandle(), 1);
}

void Frame::OnCancel() { EndModalDialog(WindowHandle(), 1); }

void Frame::OnSaveSettings() {
  const Module& module = *globals_.module;
  const auto path = AskWhereToSave(WindowHandle(), line_.namesFiles ? ProposedFileName(module) : "");
  if (path) SettingsFile(*path, module, block_, WindowHandle()).Write();
  InvalidateWindow(WindowHandle(), true);
}

void Frame::OnLoadSettings() {
  const auto path = AskWhatToLoad(WindowHandle());
  if (!path) return;
  if (SettingsFile(*path, *globals_.module, block_, WindowHandle()).Read()) {
    OnReload();
    if (fileLabel_) fileLabel_->SetText("File: " + path->substr(path->rfind('\\') + 1));
  }
  InvalidateWindow(WindowHandle(), true);
}

void Frame::OnToggleAcceleration() {
  SetAcceleration(!globals_.accelerated);
  OnParamsChanged();
}

// "In" and "out" speak of the number: a greater zoom shows more of the image, smaller.
void Frame::OnZoomIn() {
  if (block_.zoom < kMaxZoom) SetZoom(block_.zoom + 1);
}

void Frame::OnZoomOut() {
  if (block_.zoom > 1) SetZoom(block_.zoom - 1);
}

void Frame::OnZoomReset() {
  if (block_.zoom != 1) SetZoom(1);
}

void Frame::OnHelp() { help_.Open(WindowHandle()); }

void Frame::SetAcceleration(bool accelerated) {
  globals_.accelerated = accelerated;
  globals_.toRgbCache.SetFastCompare(accelerated);
  globals_.fromRgbCache.SetFastCompare(accelerated);
  const Bitmap* face = accelerated ? &accelerationOnBitmap_ : &accelerationOffBitmap_;
  accelerationButton_->SetFaces({face, face});
}

void Frame::SetZoom(int32_t zoom) {
  block_.zoom = zoom;
  OnParamsChanged();
  ShowZoom();
}

void Frame::ShowZoom() { zoomLabel_->SetText("1:" + std::to_string(block_.zoom)); }

void Frame::ShowInfoLines() {
  const InfoLines lines = globals_.module->filter.infoLines(globals_, block_);
  for (size_t i = 0; i < lines.size(); ++i) infoLabels_[i]->SetText(lines[i]);
}

}  // namespace qor
