// Compiled once for every module, with MODULE_INDEX its row in the module table.

#include "module_table.h"
#include "shell/selectors.h"

namespace qor {

extern "C" [[gnu::visibility("default")]] void ENTRYPOINT(Selector selector, FilterRecord* record, intptr_t* data,
                                                          HostResult* result) {
  static constexpr Module kModule = kModules[MODULE_INDEX];  // A copy, so that no other filter is linked in.
  *result = RunSelector(kModule, selector, record, data);
}

}  // namespace qor
