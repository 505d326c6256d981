// Where the controls lie on the background. Of two that overlap, the one added first gets the mouse.

#include "dialog/color_swatch.h"
#include "dialog/frame.h"
#include "dialog/popup_selector.h"
#include "dialog/slider.h"

namespace qor {

Frame::Frame(Window window, GdiHandleList& gdiHandles, PluginGlobals& globals, ParameterBlock& block,
             const std::vector<Row>& rows)
    : RootPanel(window, gdiHandles.Load("FILTER_MAIN_BITMAP")),
      gdiHandles_(gdiHandles),
      globals_(globals),
      block_(block) {
  // The drag area below starts from this same rectangle and moves the window relative to it, so it
  // must match where the window was placed.
  const Rect onScreen = CenteredOnScreen(Bounds());
  PlaceWindow(window, onScreen);

  AddButtons();
  // The row's type picks the `AddRow` overload, so a new kind of row needs an overload of its own.
  for (const Row& row : rows) std::visit([this](const auto& kind) { AddRow(kind); }, row);
  AddInfoLabels();
  AddPreview();
  AddChild<InvisibleWindowDragArea>(onScreen);
}

void Frame::AddButtons() {
  AddButton(RectAt(446, 323, 39, 23), "OK_BUTTON", &Frame::OnOk);
  AddButton(RectAt(352, 323, 79, 23), "CANCEL_BUTTON", &Frame::OnCancel);
  AddButton(RectAt(16, 331, 37, 18), "SAVE_BUTTON", &Frame::OnSaveSettings);
  AddButton(RectAt(67, 331, 37, 18), "LOAD_BUTTON", &Frame::OnLoadSettings);
  accelerationButton_ =
      &AddChild<PushButton>(RectAt(173, 331, 37, 18), ButtonFaces{}, [this](Point) { OnToggleAcceleration(); });
  // This also gives the button its first faces, so `accelerationButton_` must be set before.
  SetAcceleration(line_.startsAccelerated);
  AddChild<HotArea>(RectAt(462, 57, 10, 10), [this](Point) { OnZoomOut(); });
  AddChild<HotArea>(RectAt(475, 57, 10, 10), [this](Point) { OnZoomIn(); });
  AddButton(RectAt(118, 331, 37, 18), "HELP_BUTTON", &Frame::OnHelp);
}

void Frame::AddButton(const Rect& place, const std::string& bitmapName, void (Frame::*action)()) {
  // The pressed face has the same name with a prefix, as in PRESSED_OK_BUTTON. `Load` throws if
  // either bitmap is missing.
  const ButtonFaces faces{&gdiHandles_.Load(bitmapName), &gdiHandles_.Load("PRESSED_" + bitmapName)};
  AddChild<PushButton>(place, faces, [this, action](Point) { (this->*action)(); });
}

void Frame::AddRow(const SliderRow& row) {
  // Filed under the parameter's address, by which other rows' links find this slider.
  sliders_[row.value] = &AddChild<Slider>(row, block_.refreshPending, Linked(row.onChange, row.links));
}

void Frame::AddRow(const NamedSliderRow& row) { sliders_[row.value] = &AddChild<Slider>(row, block_.refreshPending); }

void Frame::AddRow(const PopupRow& row) {
  AddChild<PopupSelector>(row, gdiHandles_, block_.refreshPending, Linked(row.onChange, row.links));
}

void Frame::AddRow(const SwatchRow& row) { AddChild<ColorSwatch>(row, *globals_.filterRecord, block_.refreshPending); }

// The links are looked up when they are needed, as they may name rows that have not been added yet.
ChangeCallback Frame::Linked(LinkCallback onChange, const std::vector<const int32_t*>& links) {
  if (!onChange) return nullptr;
  // The links are copied into the callback, so it does not depend on `rows` outliving the
  // constructor.
  return [this, onChange, links](int32_t value) {
    std::vector<Slider*> linked(links.size());
    // `at` throws for a parameter without a slider, such as one that belongs to a popup or swatch
    // row.
    std::ranges::transform(links, linked.begin(), [&](const int32_t* parameter) { return sliders_.at(parameter); });
    onChange(value, linked, globals_);
  };
}

void Frame::AddInfoLabels() {
  const auto addGrayLabel = [this](int32_t x, int32_t y) {
    auto& label = AddChild<TextLabel>(RectAt(x, y, 100, 14));
    label.SetTextColor({90, 90, 90});
    return &label;
  };
  // `ShowInfoLines` fills these by index, so their order here is the order of the lines from top
  // to bottom.
  infoLabels_ = {addGrayLabel(28, 361), addGrayLabel(28, 374), addGrayLabel(28, 387), addGrayLabel(28, 400)};
  if (!line_.namesFiles) return;
  fileLabel_ = addGrayLabel(Bounds().right - 300, 400);
  fileLabel_->AlignRight(Bounds().right - 10);
}

// The pane starts at 1:2 and goes to the fitted zoom with its first render.
void Frame::AddPreview() {
  block_.zoom = 2;
  preview_ = &AddChild<PreviewPane>(RectAt(232, 71, 252, 218), globals_, block_, [this] { ShowInfoLines(); });
  // Fitting needs the pane's bounds, so it follows the pane's creation, and it precedes
  // `ShowZoom`, which writes this value into the label.
  block_.zoom = FitZoom(ToRect(globals_.filterRecord->filterRect), preview_->Bounds());

  // The label added next overlaps this area from x 442 to 457, so the area must come first to get
  // the clicks there.
  AddChild<HotArea>(RectAt(427, 57, 30, 10), [this](Point) { OnZoomReset(); });
  zoomLabel_ = &AddChild<TextLabel>(RectAt(442, 57, 100, 14));
  ShowZoom();
}

}  // namespace qor
