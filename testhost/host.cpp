/*
 * Plays the editor's part in an invocation, entirely in memory. Run opens a document and takes the
 * module through its selectors; before each tile AdvanceState stores the previous output and
 * delivers the buffers that the record asks for. Output gathers in a copy of the image, which
 * Commit blends into the document once all has succeeded. The callbacks find their host through
 * `current`, which the constructor, Open and Call set, so two hosts cannot run their modules at
 * the same time.
 */
#include "testhost/host.h"

#include <algorithm>

namespace testhost {
namespace {

using namespace qor;
using Clock = std::chrono::steady_clock;

constexpr HostResult kBadParameter = -50;
constexpr HostResult kReadError = -19;

Host* current;

ImageMode ModeOf(ColorSpace space) {
  switch (space) {
    case ColorSpace::Cmyk:
      return ImageMode::Cmyk;
    case ColorSpace::Lab:
      return ImageMode::Lab;
    case ColorSpace::Gray:
      return ImageMode::Grayscale;
    default:
      return ImageMode::Rgb;
  }
}

// Copies the part `area` of pixels that begin at the top left of `bounds`.
Image Grab(Image image, const void* pixels, const VRect& bounds, const VRect& area, int rowBytes, int colBytes) {
  // If `bounds` starts at row 10, column 20 and `area` at row 12, column 25, then with 300 bytes a
  // row and 3 a column the first pixel lies at 2 * 300 + 5 * 3 = 615. `area` must lie within
  // `bounds`. Only the planes of `image` are copied, so `colBytes` may be larger.
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const ptrdiff_t offset = (area.top - bounds.top + y) * rowBytes + (area.left - bounds.left + x) * colBytes;
      std::copy_n(static_cast<const uint8_t*>(pixels) + offset, image.planes, image.At(x, y));
    }
  }
  return image;
}

// Adding 127 rounds to the nearest value. Opacity 0 returns `under` and 255 returns `over`
// exactly, so blending changes nothing at either end.
uint8_t Blend(int under, int over, int opacity) { return (under * (255 - opacity) + over * opacity + 127) / 255; }

// What is masked out shows a chequerboard.
Image ForScreen(const Preview& preview) {
  Image shown = ConvertImage(preview.image, ImageMode::Rgb);
  for (int y = 0; preview.mask && y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      // Squares are 8 pixels wide: (0, 0) and (8, 8) are white, (8, 0) is grey.
      const int square = (x / 8 + y / 8) % 2 ? 204 : 255;
      for (int c = 0; c < 3; ++c) shown.At(x, y)[c] = Blend(square, shown.At(x, y)[c], *preview.mask->At(x, y));
    }
  }
  return shown;
}

}  // namespace

struct Host::Procs {
  static DescriptorToken Token() { return reinterpret_cast<DescriptorToken>(current); }

  static void Progress(int32_t done, int32_t total) {
    if (current->onProgress) current->onProgress(done, total);
  }

  static HostResult AdvanceState() {
    const auto start = Clock::now();
    const HostResult result = current->AdvanceState();
    // The module makes this call while Call is timing it, so the host's own work is taken off
    // here. The total may be negative until Call adds the whole span.
    current->timeInModule -= Clock::now() - start;
    return result;
  }

  static HostResult DisplayPixels(const PSPixelMap* map, const VRect* area, int32_t row, int32_t column,
                                  void* context) {
    const int width = area->right - area->left;
    const int height = area->bottom - area->top;
    if (width <= 0 || height <= 0 || map->version != 1 || map->planeBytes != 1) return kBadParameter;

    const auto mode = static_cast<ImageMode>(map->imageMode);
    Preview shown{Grab({width, height, mode}, map->baseAddr, map->bounds, *area, map->rowBytes, map->colBytes)};
    shown.at = {column, row};
    // The mask has no bounds of its own and is addressed by those of the map. Only the first mask
    // is used.
    if (const PSPixelMask* mask = map->masks) {
      shown.mask = Grab({width, height, ImageMode::Grayscale}, mask->maskData, map->bounds, *area, mask->rowBytes,
                        mask->colBytes);
    }
    // Drawing has to come before the move, which empties `shown`.
    DrawImage(ForScreen(shown), shown.at, context);
    current->preview = std::move(shown);
    ++current->previewsShown;
    return kSuccess;
  }

  static HostResult ColorServices(ColorServicesInfo* info) {
    // The fault is asked first, so that it counts calls even when the service is broken.
    if (current->colorServicesFault.Strikes() || current->services_.colorServices == Service::Broken) {
      // Overwriting the components makes a module that ignores the error show a wrong colour
      // instead of its old one.
      std::ranges::fill(info->colorComponents, 77);
      return kHostLacksService;
    }
    if (info->infoSize != sizeof *info || info->reservedSourceSpaceInfo || info->reserved) return kBadParameter;

    Channels color{};
    std::copy_n(info->colorComponents, color.size(), color.begin());
    // Only the picker can come back empty, which stands for a cancelled dialog; a conversion
    // always has an answer.
    const std::optional<Channels> answer =
        info->selector == ColorService::ChooseColor
            ? current->pickColor(color)
            : ConvertChannels(color, ModeOf(info->sourceSpace), ModeOf(info->resultSpace));
    if (!answer) return kCancelled;
    std::ranges::copy(*answer, info->colorComponents);
    return kSuccess;
  }

  // Resizing always fails, so a module has to manage with the size it first asked for. The
  // captureless lambdas convert to plain function pointers and reach the heap through `current`.
  static constexpr HandleProcs kHandles{
      .handleProcsVersion = 1,
      .numHandleProcs = 7,
      .newProc = [](int32_t size) { return current->heap.New(size); },
      .disposeProc = [](Handle handle) { current->heap.Dispose(handle); },
      .getSizeProc = [](Handle handle) { return current->heap.Size(handle); },
      .setSizeProc = [](Handle, int32_t) { return kOutOfMemory; },
      .lockProc = [](Handle handle, Flag) { return current->heap.Lock(handle); },
      .unlockProc = [](Handle handle) { current->heap.Unlock(handle); },
      .recoverSpaceProc = [](int32_t) {},
  };

  static DescriptorToken OpenRead(Handle descriptor, uint32_t* /*keys*/) {
    current->keysRead_ = 0;
    // A null token tells the module that there are no parameters to read.
    return descriptor ? Token() : nullptr;
  }

  static Flag GetKey(DescriptorToken /*token*/, uint32_t* key, uint32_t* type, int32_t* flags) {
    // Zero ends the module's loop over the keys.
    if (current->keysRead_ == current->parameters_.size()) return 0;
    *key = current->parameters_[current->keysRead_++].first;
    *type = 0x6C6F6E67;  // 'long'
    *flags = 0;
    return 1;
  }

  // Returns the value that belongs to the key last handed out, hence the index one back. GetKey
  // must come first, or `at` throws.
  static HostResult GetInteger(DescriptorToken /*token*/, int32_t* value) {
    *value = current->parameters_.at(current->keysRead_ - 1).second;
    return kSuccess;
  }

  static DescriptorToken OpenWrite() {
    // Starts an empty list, discarding what an earlier write left. PutInteger depends on it:
    // `value` throws if nothing was opened.
    current->recorded.emplace();
    return Token();
  }

  static HostResult PutInteger(DescriptorToken /*token*/, uint32_t key, int32_t value) {
    current->recorded.value().emplace_back(key, value);
    return kSuccess;
  }

  // The result is merely a non-null marker. The heap does not know it, so it must not be locked or
  // disposed of as a handle.
  static HostResult CloseWrite(DescriptorToken /*token*/, Handle* descriptor) {
    *descriptor = reinterpret_cast<Handle>(&current->recorded);
    return kSuccess;
  }
};

uint32_t ParameterKey(int number) { return 0x70617200 | (number < 10 ? '0' + number : 'a' + number - 10); }

Descriptor NumberedParameters(const std::vector<int32_t>& values) {
  Descriptor descriptor;
  // The size is taken before the element is added, so the first value gets key 1.
  for (const int32_t value : values) descriptor.emplace_back(ParameterKey(std::ssize(descriptor) + 1), value);
  return descriptor;
}

Host::Host(Plugin plugin, Services services)
    : plugin_(std::move(plugin)),
      services_(services),
      handleProcs_(Procs::kHandles),
      readProcs_{0, 18, Procs::OpenRead, [](DescriptorToken) { return kSuccess; }, Procs::GetKey, Procs::GetInteger},
      writeProcs_{0, 16, Procs::OpenWrite, Procs::CloseWrite, Procs::PutInteger} {
  current = this;
  // Each host has its own copy of the table, so changing the version here leaves other hosts
  // alone.
  if (services.handleSuite == Service::Broken) handleProcs_ = {.handleProcsVersion = 2, .numHandleProcs = 7};
  // Broken scripting keeps its null tables, while the record still points at the structure. A
  // missing service leaves the record's own pointer null.
  if (services.scripting == Service::Working) {
    scripting_.readDescriptorProcs = &readProcs_;
    scripting_.writeDescriptorProcs = &writeProcs_;
  }
  record.abortProc = []() -> Flag { return 0; };
  record.progressProc = Procs::Progress;
  record.platformData = &platformData_;
  record.displayPixels = Procs::DisplayPixels;
  record.advanceState = Procs::AdvanceState;
  if (services.handleSuite != Service::Missing) record.handleProcs = &handleProcs_;
  if (services.scripting != Service::Missing) record.descriptorParameters = &scripting_;
  if (services.colorServices != Service::Missing) record.colorServices = Procs::ColorServices;
}

Host::~Host() {
  DropParameters();
  DropData();
}

HostResult Host::Run(Document& document, const Descriptor& parameters, bool withDialog) {
  Open(document, parameters);
  HostResult result = withDialog ? Call(Selector::Parameters) : kSuccess;
  if (result == kSuccess) result = Call(Selector::Prepare);
  if (result == kSuccess) result = Call(Selector::Start);
  // Finish is called only if Start succeeded, but from then on also after an error or a
  // cancellation.
  if (result != kSuccess) return result;

  for (tilesFiltered = 0; result == kSuccess && WantsTile(); ++tilesFiltered) {
    // With `abortAfterTiles` at 2, two tiles are filtered and the third request is cancelled; 0
    // cancels before the first. An empty optional equals no number.
    result = tilesFiltered == abortAfterTiles ? kCancelled : AdvanceState();
    if (result == kSuccess) result = Call(Selector::Continue);
  }
  // The last tile is still in the output buffer, since no AdvanceState follows it.
  StoreOutput();
  const HostResult finished = Call(Selector::Finish);
  // An error from the tiles takes precedence over what Finish returns.
  if (result == kSuccess) result = finished;
  if (result == kSuccess) Commit();
  return result;
}

void Host::Open(Document& document, const Descriptor& parameters) {
  current = this;
  document_ = &document;
  // Starting from a copy of the image leaves pixels that no tile covers unchanged.
  result_ = document.image;
  input_ = output_ = mask_ = {};
  parameters_ = parameters;
  // Only whether this is null matters to OpenRead; the values come from `parameters_`.
  scripting_.descriptor = parameters.empty() ? nullptr : reinterpret_cast<Handle>(&parameters_);
  recorded.reset();

  const Image& image = document.image;
  record.imageSize = record.wholeSize = {static_cast<int16_t>(image.height), static_cast<int16_t>(image.width)};
  record.planes = static_cast<int16_t>(image.planes);
  record.imageMode = image.mode;
  record.imageHRes = record.imageVRes = static_cast<Fixed>(document.dpi * kFixedOne);
  record.filterRect = ToRect16(document.selection.value_or(image.Bounds()));
  record.haveMask = document.mask.has_value();
  record.inRect = record.outRect = record.maskRect = {};
}

HostResult Host::Call(Selector selector) {
  current = this;
  // A module that never writes its result counts as failed.
  HostResult result = kBadParameter;
  const auto start = Clock::now();
  plugin_(selector, &record, &data, &result);
  timeInModule += Clock::now() - start;
  return result;
}

bool Host::WantsTile() const {
  return !ToRect(record.inRect).Empty() || !ToRect(record.outRect).Empty() || !ToRect(record.maskRect).Empty();
}

HostResult Host::AdvanceState() {
  // The module may have written to the output buffer, so it is saved before a new one replaces it.
  StoreOutput();
  // Cleared before anything can fail, so that an error leaves the module no pointers to old
  // buffers.
  record.inData = record.outData = record.maskData = nullptr;
  if (advanceStateFault.Strikes()) return kReadError;
  const int lastPlane = record.planes - 1;
  if (record.inLoPlane != 0 || record.outLoPlane != 0 || record.inHiPlane != lastPlane ||
      record.outHiPlane != lastPlane) {
    return kBadParameter;  // We serve all planes or none.
  }

  // Input always comes from the untouched document, but output below comes from `result_`, so that
  // overlapping tiles see what earlier ones wrote. The three buffers have different slack, which
  // shows up a module that uses one buffer's row length for another.
  Deliver(input_, document_->image, record.inRect, record.inputRate, record.inputPadding, 3);
  record.inData = input_.bytes.data();
  record.inRowBytes = input_.rowBytes;
  Deliver(output_, result_, record.outRect, kFixedOne, record.outputPadding, 8);
  record.outData = output_.bytes.data();
  record.outRowBytes = output_.rowBytes;
  if (document_->mask) {
    Deliver(mask_, *document_->mask, record.maskRect, record.maskRate, record.maskPadding, 1);
    record.maskData = mask_.bytes.data();
    record.maskRowBytes = mask_.rowBytes;
  }
  return kSuccess;
}

// Rows are `slack` bytes longer than they need be, except for the last: the buffer ends with its last pixel.
void Host::Deliver(Buffer& buffer, const Image& image, Rect16 rect, Fixed rate, int16_t padding, int slack) {
  const Rect area = ToRect(rect);
  buffer = {};
  if (area.Empty()) return;
  const int rowBytes = area.Width() * image.planes + slack;
  // Ten RGB pixels with slack 3 make rows of 33 bytes, and four such rows a buffer of 4 * 33 - 3 =
  // 129. The padding value fills the slack as well as whatever lies outside the image.
  buffer = {area, rowBytes, std::vector<uint8_t>(area.Height() * rowBytes - slack, static_cast<uint8_t>(padding))};

  // A rate below one, including the zero that RequestTile sets, means full size. At step 2 the
  // rectangle is in halved coordinates: an image 101 pixels wide has 51 columns, the last taken
  // from pixel 100.
  const int step = std::max(rate / kFixedOne, 1);
  const Rect inside = Intersection(area, {0, 0, (image.height + step - 1) / step, (image.width + step - 1) / step});
  // At full size one copy takes the whole row and ends the inner loop; otherwise pixels are picked
  // one by one.
  const int run = step == 1 ? inside.Width() : 1;
  for (int y = inside.top; y < inside.bottom; ++y) {
    for (int x = inside.left; x < inside.right; x += run) {
      std::copy_n(image.At(x * step, y * step), run * image.planes,
                  &buffer.bytes[(y - area.top) * rowBytes + (x - area.left) * image.planes]);
    }
  }
}

void Host::StoreOutput() {
  // Emptying the rectangle makes a second call harmless, as when Run stores again after a failed
  // AdvanceState.
  const Rect area = std::exchange(output_.rect, {});
  const Rect inside = Intersection(area, result_.Bounds());
  for (int y = inside.top; y < inside.bottom; ++y) {
    std::copy_n(&output_.bytes[(y - area.top) * output_.rowBytes + (inside.left - area.left) * result_.planes],
                inside.Width() * result_.planes, result_.At(inside.left, y));
  }
}

void Host::Commit() {
  Image& image = document_->image;
  for (size_t i = 0; document_->mask && i < image.bytes.size(); ++i) {
    // The mask has one byte for all planes of a pixel: with three planes, byte 7 belongs to pixel
    // 2.
    result_.bytes[i] = Blend(image.bytes[i], result_.bytes[i], document_->mask->bytes[i / image.planes]);
  }
  image = result_;
}

void Host::DropParameters() {
  DisposeOfKept(record.parameters);
  record.parameters = nullptr;
}

// `data` is zeroed as the handle is taken, so the block cannot be disposed of twice.
void Host::DropData() { DisposeOfKept(reinterpret_cast<Handle>(std::exchange(data, 0))); }

void Host::DisposeOfKept(Handle handle) {
  if (!handle) return;
  if (services_.handleSuite == Service::Working) return heap.Dispose(handle);
  // The module's own kind of handle: global memory that points at more global memory.
  FreeGlobalBlock(*reinterpret_cast<void**>(handle));
  // The outer block goes last, because the address of the inner one is read from it.
  FreeGlobalBlock(handle);
}

}  // namespace testhost
