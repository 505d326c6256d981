#pragma once

#include <forward_list>

#include "platform/drawing.h"
#include "shell/host_error.h"

namespace qor {

// Keeps a dialog's bitmaps for as long as it lives.
class GdiHandleList {
 public:
  const Bitmap& Load(const std::string& name) {
    std::optional<Bitmap> bitmap = LoadModuleBitmap(name);
    if (!bitmap) throw HostError{kOutOfMemory};
    return bitmaps_.emplace_front(std::move(*bitmap));
  }

 private:
  std::forward_list<Bitmap> bitmaps_;
};

}  // namespace qor
