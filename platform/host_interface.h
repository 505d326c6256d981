// The host's filter plug-in interface: its records, in its names and its binary layout.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qor {

// The host sends these as bare numbers, 0 to 5 in this order, so a new name cannot go in between.
enum class Selector : int16_t { About, Parameters, Prepare, Start, Continue, Finish };

using HostResult = int16_t;
inline constexpr HostResult kSuccess = 0;
inline constexpr HostResult kOutOfMemory = -108;
inline constexpr HostResult kCancelled = -128;
inline constexpr HostResult kBadImageMode = -30101;
inline constexpr HostResult kHostLacksService = -30900;

// The numbers have gaps, at 2 and 7, so a mode is no index into a dense table. A number from the
// host that has no name here still fits, thanks to the fixed underlying type.
enum class ImageMode : int16_t { Grayscale = 1, Rgb = 3, Cmyk = 4, Hsl = 5, Hsb = 6, Duotone = 8, Lab = 9 };
// Counts differently from ImageMode, so one cannot be cast to the other: Rgb is 0 here and 3
// there.
enum class ColorSpace : int16_t { None = -1, Rgb, Hsb, Cmyk, Lab, Gray, Hsl };
enum class ColorService : int16_t { ChooseColor, ConvertColor };

using Flag = uint8_t;
using Fixed = int32_t;  // 16.16
// A product of two such values needs 64 bits: 1.0 times 1.0 is already 2 to the 32nd before it is
// shifted back.
inline constexpr Fixed kFixedOne = 0x10000;

using Handle = struct OpaqueHandle*;
using DescriptorToken = struct OpaqueDescriptorToken*;

#pragma pack(push, 4)

// Vertical first, unlike Point, so a braced list is y, x.
struct Point16 {
  int16_t v, h;
};

struct Rect16 {
  int16_t top, left, bottom, right;
};

struct VRect {
  int32_t top, left, bottom, right;
};

// The order is the interface; a function put in between would shift all that follow. Two 16-bit
// numbers fill four bytes, so with 4-byte pointers lockProc, which has four others before it, lies
// at 4 + 4 * 4 = 20.
struct HandleProcs {
  int16_t handleProcsVersion;
  int16_t numHandleProcs;
  Handle (*newProc)(int32_t size);
  void (*disposeProc)(Handle);
  int32_t (*getSizeProc)(Handle);
  HostResult (*setSizeProc)(Handle, int32_t size);
  void* (*lockProc)(Handle, Flag moveHigh);
  void (*unlockProc)(Handle);
  void (*recoverSpaceProc)(int32_t size);
};

struct ReadDescriptorProcs {
  int16_t version;
  int16_t count;
  DescriptorToken (*openReadDescriptorProc)(Handle descriptor, uint32_t* keys);
  HostResult (*closeReadDescriptorProc)(DescriptorToken);
  Flag (*getKeyProc)(DescriptorToken, uint32_t* key, uint32_t* type, int32_t* flags);
  HostResult (*getIntegerProc)(DescriptorToken, int32_t* value);
  void* otherProcs[14];
};

// Writing goes through a token: open it, put each integer under its key, then close it, which
// hands over the finished descriptor.
struct WriteDescriptorProcs {
  int16_t version;
  int16_t count;
  DescriptorToken (*openWriteDescriptorProc)();
  HostResult (*closeWriteDescriptorProc)(DescriptorToken, Handle* descriptor);
  HostResult (*putIntegerProc)(DescriptorToken, uint32_t key, int32_t value);
  void* otherProcs[13];
};

// Three 16-bit numbers end at 6, and two bytes of padding bring the handle to 8.
struct PIDescriptorParameters {
  int16_t version;
  int16_t playInfo;
  int16_t recordInfo;
  Handle descriptor;
  WriteDescriptorProcs* writeDescriptorProcs;
  ReadDescriptorProcs* readDescriptorProcs;
};

struct ColorServicesInfo {
  // Set here so that the size goes along with each record; the other members have no default and
  // must be filled by whoever makes it.
  int32_t infoSize = sizeof(ColorServicesInfo);
  ColorService selector;
  ColorSpace sourceSpace;
  ColorSpace resultSpace;
  Flag resultGamutInfoValid;
  Flag resultInGamut;
  void* reservedSourceSpaceInfo;
  void* reservedResultSpaceInfo;
  int16_t colorComponents[4];
  void* reserved;
  void* selectorParameter;
};

struct PSPixelMask {
  PSPixelMask* next;
  void* maskData;
  int32_t rowBytes;
  int32_t colBytes;
  int32_t maskDescription;
};

struct PSPixelMap {
  int32_t version;
  VRect bounds;
  int32_t imageMode;
  // The steps, in bytes, to the next row, and below it to the next pixel and plane. Interleaved
  // RGB in 8 bits has a colBytes of 3 and a planeBytes of 1.
  int32_t rowBytes;
  int32_t colBytes;
  int32_t planeBytes;
  void* baseAddr;  // The pixel at the top left of `bounds`.
  PSPixelMask* mat;
  PSPixelMask* masks;
  int32_t maskPhaseRow;
  int32_t maskPhaseCol;
};

struct PlatformData {
  void* window;
};

struct FilterRecord {
  int32_t serialNumber;
  Flag (*abortProc)();
  void (*progressProc)(int32_t done, int32_t total);
  Handle parameters;

  Point16 imageSize;
  int16_t planes;  // Transparency counts too.
  Rect16 filterRect;
  uint16_t background[3];
  uint16_t foreground[3];
  int32_t maxSpace;
  int32_t bufferSpace;

  // The module asks for data by setting the rectangles and planes; the host answers with the
  // pointers and row bytes below. Both plane numbers are included, so 0 and 2 mean three planes.
  Rect16 inRect;
  int16_t inLoPlane, inHiPlane;
  Rect16 outRect;
  int16_t outLoPlane, outHiPlane;
  void* inData;
  int32_t inRowBytes;
  void* outData;
  int32_t outRowBytes;

  Flag isFloating, haveMask, autoMask;
  Rect16 maskRect;
  void* maskData;
  int32_t maskRowBytes;

  uint8_t backColor[4];
  uint8_t foreColor[4];
  uint32_t hostSig;
  void* hostProc;

  ImageMode imageMode;
  Fixed imageHRes, imageVRes;  // Pixels per inch.
  Point16 floatCoord, wholeSize;
  Fixed monitor[10];

  PlatformData* platformData;
  void* bufferProcs;
  void* resourceProcs;
  void* processEvent;
  HostResult (*displayPixels)(const PSPixelMap*, const VRect* source, int32_t row, int32_t column, void* deviceContext);
  HandleProcs* handleProcs;

  Flag supportsDummyChannels, supportsAlternateLayouts;
  int16_t wantLayout, filterCase, dummyPlaneValue;
  void* unusedHook;
  // Delivers the next area within the same call to the module. The rectangles are set before it,
  // and the data pointers and row bytes are read again after it, as they may have changed.
  HostResult (*advanceState)();
  Flag supportsAbsolute, wantsAbsolute;
  void* unusedProc;
  Flag cannotUndo, supportsPadding;
  int16_t inputPadding, outputPadding, maskPadding;
  uint8_t samplingSupport, spare;
  Fixed inputRate, maskRate;  // Image pixels per delivered pixel; 0 means 1.
  HostResult (*colorServices)(ColorServicesInfo*);

  // 19 numbers take 38 bytes, so two of padding follow before the strides.
  int16_t layerPlaneCounts[19];
  int32_t columnAndPlaneStrides[4];
  void* imageServicesProcs;
  void* propertyProcs;
  int16_t tileHints[16];
  PIDescriptorParameters* descriptorParameters;
};

#pragma pack(pop)

using EntryPoint = void (*)(Selector selector, FilterRecord* record, intptr_t* data, HostResult* result);

// A module that is one byte off works in our own host and crashes in every other.
#if UINTPTR_MAX == UINT32_MAX
static_assert(offsetof(FilterRecord, imageSize) == 16);
// That is 16, plus 4 for imageSize and 2 for planes: members of 16 bits need no 4-byte boundary.
static_assert(offsetof(FilterRecord, filterRect) == 22);
static_assert(offsetof(FilterRecord, bufferSpace) == 48);
static_assert(offsetof(FilterRecord, inRect) == 52);
static_assert(offsetof(FilterRecord, outRect) == 64);
static_assert(offsetof(FilterRecord, inData) == 76);
static_assert(offsetof(FilterRecord, haveMask) == 93);
static_assert(offsetof(FilterRecord, maskRect) == 96);
static_assert(offsetof(FilterRecord, imageMode) == 128);
static_assert(offsetof(FilterRecord, imageHRes) == 132);
static_assert(offsetof(FilterRecord, platformData) == 188);
static_assert(offsetof(FilterRecord, displayPixels) == 204);
static_assert(offsetof(FilterRecord, advanceState) == 224);
static_assert(offsetof(FilterRecord, wantsAbsolute) == 229);
static_assert(offsetof(FilterRecord, inputPadding) == 238);
static_assert(offsetof(FilterRecord, inputRate) == 248);
static_assert(offsetof(FilterRecord, colorServices) == 256);
static_assert(offsetof(FilterRecord, descriptorParameters) == 356);
static_assert(offsetof(HandleProcs, lockProc) == 20);
static_assert(offsetof(PIDescriptorParameters, descriptor) == 8);
static_assert(offsetof(PIDescriptorParameters, readDescriptorProcs) == 16);
static_assert(offsetof(ColorServicesInfo, colorComponents) == 20 && sizeof(ColorServicesInfo) == 36);
static_assert(offsetof(PSPixelMap, baseAddr) == 36 && sizeof(PSPixelMap) == 56);
#endif

}  // namespace qor
