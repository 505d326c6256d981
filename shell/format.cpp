#include "shell/format.h"

#include <cstdarg>
#include <cstdio>

namespace qor {

std::string Format(const char* format, ...) {
  char text[512];  // Twice what a label can show.
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  return text;
}

}  // namespace qor
