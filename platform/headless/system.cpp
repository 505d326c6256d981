/*
 * Serves the system calls with POSIX and the C library: messages queue up until TakeMessages
 * empties the queue, memory comes zeroed, and a file is replaced by way of a draft.
 */
#include "platform/system.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/headless/messages.h"

namespace qor {
namespace {

std::vector<headless::Message> messages;

}  // namespace

std::vector<headless::Message> headless::TakeMessages() { return std::exchange(messages, {}); }

void ShowMessage(Window /*owner*/, const std::string& text, const std::string& caption) {
  messages.push_back({text, caption});
}

void* AllocateGlobalMemory(size_t size) { return std::calloc(size, 1); }

void FreeGlobalMemory(void* address) { std::free(address); }

bool ReplaceFileContents(const std::string& path, std::string_view contents) {
  // The draft lies beside the target, so that the rename can swap the contents in one step within
  // one directory.
  std::string draft = path + "~XXXXXX";
  const int file = mkstemp(draft.data());
  if (file < 0) return false;

  const bool written = write(file, contents.data(), contents.size()) == std::ssize(contents);
  // Closing comes first, so that the file is closed even after a short write.
  if (close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  std::remove(draft.c_str());
  return false;
}

}  // namespace qor
