// The main dialog's window: it has the filter build the frame, and hands the user's input to it.

#include <memory>

#include "dialog/frame.h"
#include "dialog/modal_dialog.h"

namespace qor {

class MainDialog final : public WindowHandler {
 public:
  MainDialog(PluginGlobals& globals, ParameterBlock& block) : globals_(globals), block_(block) { block.dialog = this; }

  ~MainDialog() override {
    block_.dialog = nullptr;
    block_.dialogOpen = false;
  }

  void Build(const std::vector<Row>& rows) {
    frame_ = std::make_unique<Frame>(window_, gdiHandles_, globals_, block_, rows);
  }

 private:
  void OnOpen(Window window) override {
    window_ = window;
    RemoveWindowStyle(window);
    globals_.module->filter.buildDialog(globals_, block_);
    frame_->OnReload();
  }

  void OnPaint(const Rect& update) override { frame_->Repaint(update); }

  bool HearsRightButton() const override { return globals_.module->line.rightButton; }

  void OnMouseMove(Point at) override {
    frame_->OnMouseMove(at);
    Refresh();
  }

  void OnButtonDown(Point at, MouseButton button) override {
    frame_->OnButtonDown(at, button);
    Refresh();
  }

  void OnButtonUp(Point at, MouseButton button) override {
    frame_->OnButtonUp(at, button);
    Refresh();
  }

  void OnKey(char16_t character) override {
    frame_->OnKey(character);
    Refresh();
  }

  void OnCommand(Command command) override {
    if (command == Command::Enter) OnEnter();
    if (command == Command::Escape) OnEscape();
    Refresh();
  }

  // On to the next number field, and from the last to the first.
  void OnEnter() {
    frame_->OnKey(kEnterKey);
    if (!frame_->OnNextFocus()) frame_->OnNextFocus();
  }

  // Leaves the row that has the focus or, when none has it, the dialog.
  void OnEscape() {
    frame_->OnKey(kEscapeKey);
    if (frame_->HasFocusedChild()) return frame_->OnLoseFocus();
    block_.cancelled = true;
    EndModalDialog(window_, 2);
  }

  // However many parameters a message has changed, it costs one preview.
  void Refresh() {
    if (std::exchange(block_.refreshPending, false)) frame_->OnParamsChanged();
  }

  PluginGlobals& globals_;
  ParameterBlock& block_;
  Window window_ = nullptr;
  GdiHandleList gdiHandles_;
  std::unique_ptr<Frame> frame_;
};

void ShowMainDialog(PluginGlobals& globals, ParameterBlock& block) {
  const PlatformData* platform = globals.filterRecord->platformData;
  MainDialog dialog(globals, block);
  RunOrReport("MAINDIALOG", platform ? static_cast<Window>(platform->window) : nullptr, dialog);
}

void BuildDialog(PluginGlobals& /*globals*/, ParameterBlock& block, const std::vector<Row>& rows) {
  block.dialog->Build(rows);
}

}  // namespace qor
