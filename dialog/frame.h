/*
 * Gathers the main dialog's controls around the filter's rows and carries out the commands of its
 * buttons. The constructor lays everything out. After that, callbacks write to the shared
 * parameter block and globals, and the preview is rendered anew from them. The child pointers are
 * kept for controls that must be reached again later, such as sliders named by links and labels
 * whose text changes.
 */
#pragma once

#include <array>
#include <map>

#include "dialog/buttons.h"
#include "dialog/gdi_handle_list.h"
#include "dialog/help_window.h"
#include "dialog/number_entry.h"
#include "dialog/panel.h"
#include "dialog/preview_pane.h"
#include "dialog/rows.h"
#include "dialog/text_label.h"

namespace qor {

// All the controls of the main dialog: what every filter has, around the rows that are its own.
class Frame final : public RootPanel {
 public:
  Frame(Window window, GdiHandleList& gdiHandles, PluginGlobals& globals, ParameterBlock& block,
        const std::vector<Row>& rows);

  void OnParamsChanged() { preview_->Render(); }
  void OnReload() override;

 private:
  void AddButtons();
  void AddButton(const Rect& place, const std::string& bitmapName, void (Frame::*action)());
  void AddRow(const SliderRow& row);
  void AddRow(const NamedSliderRow& row);
  void AddRow(const PopupRow& row);
  void AddRow(const SwatchRow& row);
  void AddInfoLabels();
  void AddPreview();
  ChangeCallback Linked(LinkCallback onChange, const std::vector<const int32_t*>& links);

  void OnOk();
  void OnCancel();
  void OnSaveSettings();
  void OnLoadSettings();
  void OnToggleAcceleration();
  void OnZoomIn();
  void OnZoomOut();
  void OnZoomReset();
  void OnHelp();

  void SetAcceleration(bool accelerated);
  void SetZoom(int32_t zoom);
  void ShowZoom();
  void ShowInfoLines();

  // Members are initialised in this order, so the handle list must stay above the two bitmaps and
  // `globals_` above `line_`.
  GdiHandleList& gdiHandles_;
  PluginGlobals& globals_;
  ParameterBlock& block_;
  const LineTraits& line_ = globals_.module->line;

  const Bitmap& accelerationOffBitmap_ = gdiHandles_.Load("ENTE_BUTTON");
  const Bitmap& accelerationOnBitmap_ = gdiHandles_.Load("FAST_ENTE_BUTTON");
  PushButton* accelerationButton_ = nullptr;
  std::map<const int32_t*, Slider*> sliders_;  // By their parameter.
  std::array<TextLabel*, 4> infoLabels_{};
  // Stays null unless the line names files, so test it before use.
  TextLabel* fileLabel_ = nullptr;
  PreviewPane* preview_ = nullptr;
  TextLabel* zoomLabel_ = nullptr;
  HelpWindow help_;
};

}  // namespace qor
