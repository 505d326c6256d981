#pragma once

#include <string>

#include "platform/system.h"
#include "shell/records.h"

namespace qor {

// A .qor file: the tag "qor", the filter's title in 80 bytes, a spare byte, then the parameters as little-endian int32.
// Either operation, when it fails, says why in a box over `owner` and changes neither the file nor the block.
class SettingsFile {
 public:
  SettingsFile(std::string path, const Module& module, ParameterBlock& block, Window owner)
      : path_(std::move(path)), module_(module), block_(block), owner_(owner) {}

  bool Write() const;
  bool Read() const;

 private:
  bool Fail(const std::string& reason) const;

  std::string path_;
  const Module& module_;
  ParameterBlock& block_;
  Window owner_;
};

}  // namespace qor
