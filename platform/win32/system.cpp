/*
 * Wraps message boxes, global memory and the replacement of files in calls that report failure by
 * their result, not by exceptions of their own.
 */
#include "platform/system.h"

#include <windows.h>

namespace qor {

void ShowMessage(Window owner, const std::string& text, const std::string& caption) {
  MessageBoxA(reinterpret_cast<HWND>(owner), text.c_str(), caption.c_str(), MB_OK);
}

void* AllocateGlobalMemory(size_t size) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  // Movable memory is known by a handle, and locking gives its address. Callers keep only the
  // address, from which `FreeGlobalMemory` finds the handle again.
  void* address = memory ? GlobalLock(memory) : nullptr;
  if (memory && !address) GlobalFree(memory);
  return address;
}

void FreeGlobalMemory(void* address) {
  HGLOBAL memory = GlobalHandle(address);
  GlobalUnlock(memory);
  GlobalFree(memory);
}

bool ReplaceFileContents(const std::string& path, std::string_view contents) {
  // The draft gets a name that nothing else has, short enough for the longest path that a file dialog returns.
  for (char digit = '0'; digit <= '9'; ++digit) {
    // For a.qor the drafts are a.qor~0, a.qor~1 and so on, as `CREATE_NEW` refuses a name in use.
    const std::string draft = path + '~' + digit;
    HANDLE file = CreateFileA(draft.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) continue;

    DWORD count = 0;
    const bool written = WriteFile(file, contents.data(), contents.size(), &count, nullptr) && count == contents.size();
    // The file is closed first, even after a failed write, since an open draft could be neither
    // moved nor deleted.
    if (CloseHandle(file) && written && MoveFileExA(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
      return true;
    DeleteFileA(draft.c_str());
    break;
  }
  return false;
}

}  // namespace qor
