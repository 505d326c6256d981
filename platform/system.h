// What the shell asks of the operating system.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qor {

using Window = struct OpaqueWindow*;

// A message box with an OK button. `owner` may be null.
void ShowMessage(Window owner, const std::string& text, const std::string& caption);

// Zero-filled global memory that stays locked until it is freed; null when there is none.
void* AllocateGlobalMemory(size_t size);
void FreeGlobalMemory(void* address);

// Makes `contents` the whole of the file, or answers false and leaves an existing file as it was.
bool ReplaceFileContents(const std::string& path, std::string_view contents);

}  // namespace qor
