/*
 * Loads filter modules on Windows, calls them and serves their dialogs through the Win32 API.
 * PluginFile loads the library, gets the entry point's name from EntryPointName and resolves it to
 * an address, which CallEntryPoint later calls through 32-bit assembly. The other functions stand
 * alone and pass images, memory blocks and colours between host and system.
 */
#include "testhost/system.h"

#include <windows.h>

#include <stdexcept>
#include <string_view>
#include <vector>

namespace testhost {
namespace {

// The name of the entry point, from the module's property list.
const char* EntryPointName(HMODULE module) {
  HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(16000), "PIPL");
  if (!resource) return nullptr;
  const std::string_view list(static_cast<const char*>(LockResource(LoadResource(module, resource))),
                              SizeofResource(module, resource));
  const size_t property = list.find("MIB868xw");
  // The name starts 16 bytes after the start of the match. It lies inside the loaded module, so it
  // is valid only as long as that is, and it must end in a null byte there because GetProcAddress
  // reads a C string.
  return property == std::string_view::npos ? nullptr : &list[property + 16];
}

}  // namespace

const char* const kPluginExtension = ".8bf";
const bool kShowsDialogs = true;

PluginFile::PluginFile(const std::filesystem::path& path) {
  HMODULE module = LoadLibraryW(std::filesystem::absolute(path).make_preferred().c_str());
  if (!module) throw std::runtime_error("cannot load " + path.string());
  // Owned before the entry point is looked up, so the throw below unloads the library again.
  library_.reset(module, FreeLibrary);
  const char* name = EntryPointName(module);
  entryPoint_ =
      reinterpret_cast<qor::EntryPoint>(reinterpret_cast<void (*)()>(name ? GetProcAddress(module, name) : 0));
  if (!entryPoint_) throw std::runtime_error(path.string() + " is not a filter module");
}

void CallEntryPoint(qor::EntryPoint entryPoint, qor::Selector selector, qor::FilterRecord* record, intptr_t* data,
                    qor::HostResult* result) {
  // The assembly reads these fields at offsets 0 to 16, four bytes each, so their order and sizes
  // must not change. The old stack pointer waits in esi, which the callee has to preserve;
  // restoring it also drops the arguments.
  const struct {
    qor::EntryPoint entryPoint;
    int32_t selector;
    qor::FilterRecord* record;
    intptr_t* data;
    qor::HostResult* result;
  } call{entryPoint, static_cast<int16_t>(selector), record, data, result};
  // The four arguments take 16 bytes, so the callee finds its first one 4 bytes short of a 16-byte boundary.
  asm volatile(
      "movl %%esp, %%esi\n\t"
      "andl $-16, %%esp\n\t"
      "subl $4, %%esp\n\t"
      "pushl 16(%0)\n\t"
      "pushl 12(%0)\n\t"
      "pushl 8(%0)\n\t"
      "pushl 4(%0)\n\t"
      "calll *(%0)\n\t"
      "movl %%esi, %%esp"
      :
      : "b"(&call)
      : "eax", "ecx", "edx", "esi", "memory", "cc", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7");
}

std::filesystem::path ProgramFile() {
  // A name that does not fit is cut and the buffer's size returned, so the buffer doubles, from
  // 260 to 520 and on, until the result is smaller.
  std::wstring name(MAX_PATH, L'\0');
  while (GetModuleFileNameW(nullptr, name.data(), name.size()) == name.size()) name.resize(2 * name.size());
  return name.c_str();
}

// The module leaves an address, while GlobalFree wants the handle.
void FreeGlobalBlock(void* address) { GlobalFree(GlobalHandle(address)); }

void DrawImage(const Image& image, Point at, void* deviceContext) {
  std::vector<RGBQUAD> pixels;
  for (size_t i = 0; i < image.bytes.size(); i += image.planes) {
    pixels.push_back({.rgbBlue = image.bytes[i + 2], .rgbGreen = image.bytes[i + 1], .rgbRed = image.bytes[i]});
  }
  // The negative height says that the top row comes first, as in Image.
  const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), image.width, -image.height, 1, 32, BI_RGB}};
  SetDIBitsToDevice(static_cast<HDC>(deviceContext), at.x, at.y, image.width, image.height, 0, 0, 0, image.height,
                    pixels.data(), &info, DIB_RGB_COLORS);
}

std::optional<Channels> AskForColor(Channels current) {
  // Static, so that the user's custom colours last from one call to the next.
  static COLORREF customColors[16];
  CHOOSECOLORA request{
      .lStructSize = sizeof request,
      .hwndOwner = GetActiveWindow(),
      .rgbResult = RGB(current[0], current[1], current[2]),
      .lpCustColors = customColors,
      .Flags = CC_RGBINIT | CC_FULLOPEN,
  };
  if (!ChooseColorA(&request)) return std::nullopt;
  return Channels{GetRValue(request.rgbResult), GetGValue(request.rgbResult), GetBValue(request.rgbResult)};
}

}  // namespace testhost
