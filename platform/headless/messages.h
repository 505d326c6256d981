#pragma once

#include <string>
#include <vector>

namespace qor::headless {

struct Message {
  std::string text;
  std::string caption;

  bool operator==(const Message&) const = default;
};

// The message boxes shown since the last call.
std::vector<Message> TakeMessages();

}  // namespace qor::headless
