// A stand-in for the editor. It knows a module only through its entry point.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "testhost/handle_heap.h"
#include "testhost/image.h"
#include "testhost/system.h"

namespace testhost {

using qor::HostResult;
using qor::Selector;

using Plugin = std::function<void(Selector, qor::FilterRecord*, intptr_t*, HostResult*)>;

// Scripting keys with their values, in order.
using Descriptor = std::vector<std::pair<uint32_t, int32_t>>;

// 'par1' for 1, up to 'para' for 10.
uint32_t ParameterKey(int number);
Descriptor NumberedParameters(const std::vector<int32_t>& values);

struct Document {
  Image image;
  std::optional<Rect> selection;  // Without one, the whole image is filtered.
  std::optional<Image> mask;      // Greyscale, of the image's size: how far each pixel is selected.
  double dpi = 72;
};

enum class Service { Working, Broken, Missing };

// What sets hosts apart. A broken handle suite is of a later version, broken scripting has no procedure tables, and
// broken colour services refuse every request.
struct Services {
  Service handleSuite = Service::Working;
  Service scripting = Service::Working;
  Service colorServices = Service::Working;
};

// What the module last asked to have displayed.
struct Preview {
  Image image;  // In the document's mode.
  std::optional<Image> mask;
  Point at;
};

// The host's procedures are plain functions, so they serve whichever host has most recently called its module.
class Host {
 public:
  explicit Host(Plugin plugin, Services services = {});
  Host(const Host&) = delete;
  ~Host();

  // One whole invocation. The document changes only when it succeeds.
  HostResult Run(Document& document, const Descriptor& parameters = {}, bool withDialog = false);

  // Its steps, for those who want to take them one by one.
  void Open(Document& document, const Descriptor& parameters = {});
  HostResult Call(Selector selector);
  bool WantsTile() const;
  HostResult AdvanceState();

  // As between two invocations of different filters.
  void DropParameters();
  void DropData();

  qor::FilterRecord record{};
  intptr_t data = 0;
  HandleHeap heap;

  Fault advanceStateFault;
  Fault colorServicesFault;
  std::optional<int> abortAfterTiles;  // As if the user pressed Escape.
  std::function<void(int32_t done, int32_t total)> onProgress;
  std::function<std::optional<Channels>(Channels)> pickColor = AskForColor;

  std::optional<Descriptor> recorded;  // What the module wrote at finish.
  std::optional<Preview> preview;
  int previewsShown = 0;
  int tilesFiltered = 0;  // By the last invocation.
  std::chrono::nanoseconds timeInModule{};

 private:
  struct Procs;

  struct Buffer {
    Rect rect;
    int32_t rowBytes = 0;
    std::vector<uint8_t> bytes;
  };

  static void Deliver(Buffer& buffer, const Image& image, qor::Rect16 rect, qor::Fixed rate, int16_t padding,
                      int slack);
  void StoreOutput();
  void DisposeOfKept(qor::Handle handle);
  void Commit();

  Plugin plugin_;
  Services services_;
  qor::PlatformData platformData_{};
  qor::HandleProcs handleProcs_{};
  qor::ReadDescriptorProcs readProcs_{};
  qor::WriteDescriptorProcs writeProcs_{};
  qor::PIDescriptorParameters scripting_{};

  Document* document_ = nullptr;
  Image result_;
  Buffer input_, output_, mask_;
  Descriptor parameters_;
  size_t keysRead_ = 0;
};

}  // namespace testhost
