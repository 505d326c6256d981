/*
 * Takes each call from the host, finds the records that persist between calls, runs the step for
 * the selector and turns exceptions into result codes. A run goes from prepare through start to
 * repeated continues, one tile each, and then finish; a parameters call before it asks for the
 * dialog. The steps communicate through the globals and the parameter block, above all by the
 * invocation marker and the cancelled flag. If a step throws, tiling and colour caches are
 * released before the host gets its result.
 */
#include "shell/selectors.h"

#include <xmmintrin.h>

#include <cfenv>
#include <utility>

#include "platform/system.h"
#include "shell/host_error.h"
#include "shell/host_memory.h"
#include "shell/image/mode_conversion.h"
#include "shell/scripting.h"
#include "shell/tiling.h"

namespace qor {
namespace {

constexpr int32_t kBufferSpace = 3'560'112;

// Hosts call us with any precision and rounding, some with traps enabled. Our bytes must not depend on that.
class StandardFloatingPoint {
 public:
  StandardFloatingPoint() {
    std::fegetenv(&hostEnvironment_);
    std::fesetenv(FE_DFL_ENV);
    // Masks every SSE exception and, with all other bits zero, selects rounding to nearest without
    // flushing denormals.
    _mm_setcsr(_MM_MASK_MASK);
  }
  StandardFloatingPoint(const StandardFloatingPoint&) = delete;
  ~StandardFloatingPoint() {
    std::fesetenv(&hostEnvironment_);
    // Comes last because fesetenv may write the SSE control word too.
    _mm_setcsr(hostSseControl_);
  }

 private:
  // The initialiser reads the host's word before the constructor's body replaces it.
  unsigned hostSseControl_ = _mm_getcsr();
  std::fenv_t hostEnvironment_{};
};

void ShowAbout() { ShowMessage(nullptr, kProductName, "Info"); }

void SetTileDefaults(ParameterBlock& block) {
  block.refreshPending = false;
  block.layout = {};
}

void HandleParameters(PluginGlobals& globals, ParameterBlock& block) {
  SetTileDefaults(block);
  block.invocationMarker = ImShowDialog;
  globals.filterRecord->bufferSpace = kBufferSpace;
}

void HandlePrepare(PluginGlobals& globals, ParameterBlock& block) {
  globals.module->filter.setDefaults(globals, block);
  // A marker left by the parameters call survives until start, which shows the dialog. Any other
  // value means that this run goes ahead without one.
  if (block.invocationMarker != ImShowDialog) block.invocationMarker = ImPrepared;
  block.cancelled = false;
  globals.prescanActive = false;
}

// The caches are made here rather than at prepare because only a start is sure to be followed by a finish.
void RunMainDialog(PluginGlobals& globals, ParameterBlock& block) {
  const Module& module = *globals.module;
  const bool wantsDialog = block.invocationMarker == ImShowDialog;
  // Clears the request, so that a later prepare without a new parameters call counts as a repeated
  // run.
  if (wantsDialog) block.invocationMarker = ImNone;
  if (module.line.wantsAbsolute) globals.filterRecord->wantsAbsolute = 1;

  BeginModeConversion(globals);
  // Runs after the caches exist, since a pre-scan may need converted pixels, and before the dialog
  // can show a preview.
  if (module.filter.prescan) module.filter.prescan(globals, block);
  if (wantsDialog) {
    // Cancelled is the starting assumption, so leaving the dialog by any way but OK ends in the
    // throw below. Without a dialog the flag is still false from prepare.
    block.dialogOpen = block.cancelled = true;
    ShowMainDialog(globals, block);
  }
  block.dialogOpen = false;
  // Throwing takes the common cleanup path in `RunWithRecords`, which also drops the caches made
  // above.
  if (block.cancelled) throw HostError{kCancelled};
  BeginTiling(globals, block);
}

void HandleContinue(PluginGlobals& globals, ParameterBlock& block) {
  BindHostRegions(globals, block);
  // A tile with nothing to write is not rendered, but the pass still advances beyond it.
  if (!block.destination.activeRect.Empty()) globals.module->filter.render(globals, block);
  if (!AdvanceTile(globals, block)) {
    EndTiling(globals);
    // The caches go as soon as the last tile is done. Finish calls this again, so it has to
    // tolerate a repeat.
    EndModeConversion(globals);
  }
  ReportProgress(globals, block);
}

void HandleFinish(PluginGlobals& globals, ParameterBlock& block) {
  WriteScriptParameters(globals, block);
  EndModeConversion(globals);
}

void Dispatch(Selector selector, PluginGlobals& globals, ParameterBlock& block) {
  switch (selector) {
    case Selector::Parameters:
      return HandleParameters(globals, block);
    case Selector::Prepare:
      return HandlePrepare(globals, block);
    case Selector::Start:
      return RunMainDialog(globals, block);
    case Selector::Continue:
      return HandleContinue(globals, block);
    case Selector::Finish:
      return HandleFinish(globals, block);
    default:
      // Unknown selectors do nothing and report success.
      return;
  }
}

HandleLock AcquireGlobals(const Module& module, FilterRecord& record, intptr_t& data) {
  // A zero word marks the first call; later calls find the same globals through it.
  if (!data) data = reinterpret_cast<intptr_t>(NewRecordHandle<PluginGlobals>(record.handleProcs));
  HandleLock lock(record.handleProcs, reinterpret_cast<Handle>(data));
  // Both pointers are set anew on every call, as neither may be relied on after the call returns.
  lock.As<PluginGlobals>()->module = &module;
  lock.As<PluginGlobals>()->filterRecord = &record;
  return lock;
}

// A host may drop the handle between any two invocations, also while it keeps the globals.
HandleLock EnsureParameterBlock(FilterRecord& record) {
  if (!record.parameters) record.parameters = NewRecordHandle<ParameterBlock>(record.handleProcs);
  return {record.handleProcs, record.parameters};
}

void RunWithRecords(const Module& module, Selector selector, FilterRecord& record, intptr_t& data) {
  // Locked outside the try block, so the globals are still usable in the handler, whereas the
  // block's lock is gone by then.
  const HandleLock globalsLock = AcquireGlobals(module, record, data);
  PluginGlobals& globals = *globalsLock.As<PluginGlobals>();
  try {
    const HandleLock blockLock = EnsureParameterBlock(record);
    Dispatch(selector, globals, *blockLock.As<ParameterBlock>());
  } catch (...) {
    // The invocation is over, and no finish may follow.
    EndTiling(globals);
    EndModeConversion(globals);
    throw;
  }
}

}  // namespace

// No exception may cross into the host, so every one becomes a result code here.
HostResult RunSelector(const Module& module, Selector selector, FilterRecord* record, intptr_t* data) noexcept {
  const StandardFloatingPoint floatingPoint;
  try {
    // The about call is answered without dereferencing `record` or `data`.
    selector == Selector::About ? ShowAbout() : RunWithRecords(module, selector, *record, *data);
    return kSuccess;
  } catch (const HostError& error) {
    return error.result;
  } catch (...) {
    return kOutOfMemory;  // All that the standard library throws at us.
  }
}

}  // namespace qor
