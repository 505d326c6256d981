/*
 * Asks the user for the path of a file to save or load. Both questions share `AskForFile` and
 * differ in the system function, the flags and the proposed name.
 */
#include <windows.h>

#include "platform/win32/instance.h"
#include "platform/window.h"

namespace qor {
namespace {

std::optional<std::string> AskForFile(decltype(GetOpenFileNameA)* ask, Window owner, const std::string& proposedName,
                                      DWORD flags) {
  char path[255] = {};
  // `copy` adds no terminator. The last byte stays zero, so a name of 300 characters is cut to
  // 254.
  proposedName.copy(path, sizeof path - 1);
  OPENFILENAMEA request{
      .lStructSize = sizeof request,
      .hwndOwner = reinterpret_cast<HWND>(owner),
      .hInstance = ModuleInstance(),
      .lpstrFilter = "qor filterfiles {*.qor}\0*.qor\0All files {*.*}\0*.*\0",
      .lpstrFile = path,
      .nMaxFile = sizeof path,
      .Flags = flags | OFN_HIDEREADONLY,
      .lpstrDefExt = "qor",
  };
  // Zero means an error as well as a cancelled dialog.
  if (!ask(&request)) return std::nullopt;
  return path;
}

}  // namespace

std::optional<std::string> AskWhereToSave(Window owner, const std::string& proposedName) {
  return AskForFile(GetSaveFileNameA, owner, proposedName, OFN_PATHMUSTEXIST);
}

std::optional<std::string> AskWhatToLoad(Window owner) {
  return AskForFile(GetOpenFileNameA, owner, "", OFN_FILEMUSTEXIST);
}

}  // namespace qor
