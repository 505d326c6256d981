/*
 * Supplies the platform layer for runs without a screen: modules are loaded as shared libraries,
 * drawing does nothing, and a request for a colour goes unanswered, which the host reports as
 * cancelled.
 */
#include "testhost/system.h"

#include <dlfcn.h>

#include <cstdlib>
#include <stdexcept>

namespace testhost {

const char* const kPluginExtension = ".so";
const bool kShowsDialogs = false;

PluginFile::PluginFile(const std::filesystem::path& path) {
  // A bare file name would make dlopen search the library path, hence the absolute one. RTLD_NOW
  // makes an unresolved symbol fail here and not in a later call.
  void* library = dlopen(std::filesystem::absolute(path).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) throw std::runtime_error(dlerror());
  // Ownership passes before the lookup, so the library is closed if the constructor throws below.
  library_.reset(library, dlclose);
  entryPoint_ = reinterpret_cast<qor::EntryPoint>(dlsym(library, "ENTRYPOINT"));
  if (!entryPoint_) throw std::runtime_error(path.string() + " is not a filter module");
}

void CallEntryPoint(qor::EntryPoint entryPoint, qor::Selector selector, qor::FilterRecord* record, intptr_t* data,
                    qor::HostResult* result) {
  entryPoint(selector, record, data, result);
}

std::filesystem::path ProgramFile() { return std::filesystem::read_symlink("/proc/self/exe"); }

void FreeGlobalBlock(void* address) { std::free(address); }

void DrawImage(const Image& /*image*/, Point /*at*/, void* /*deviceContext*/) {}

std::optional<Channels> AskForColor(Channels /*current*/) { return std::nullopt; }

}  // namespace testhost
