// What the stand-in host needs of the operating system.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "testhost/image.h"

namespace testhost {

extern const char* const kPluginExtension;
extern const bool kShowsDialogs;  // Whether a module's dialog can appear at all.

// Calls as hosts do. On Windows that is with a stack aligned to 4 bytes only, where our own code keeps 16.
void CallEntryPoint(qor::EntryPoint entryPoint, qor::Selector selector, qor::FilterRecord* record, intptr_t* data,
                    qor::HostResult* result);

// A loaded module. Throws `std::runtime_error` when the file is none.
class PluginFile {
 public:
  explicit PluginFile(const std::filesystem::path& path);

  void operator()(qor::Selector selector, qor::FilterRecord* record, intptr_t* data, qor::HostResult* result) const {
    CallEntryPoint(entryPoint_, selector, record, data, result);
  }

 private:
  std::shared_ptr<void> library_;
  qor::EntryPoint entryPoint_;
};

// This program's own file, however it was started.
std::filesystem::path ProgramFile();

// Frees locked global memory that a module has left in our care.
void FreeGlobalBlock(void* address);

// Draws an RGB image into a device context of the module's dialog.
void DrawImage(const Image& image, Point at, void* deviceContext);

// The system's colour picker; nothing when the user cancels, or where there is no window system.
std::optional<Channels> AskForColor(Channels current);

}  // namespace testhost
