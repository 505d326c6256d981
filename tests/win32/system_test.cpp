#include "platform/system.h"

#include <doctest/doctest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>

#include "testhost/system.h"

// Notes where its first argument lies, and answers 5.
extern "C" uintptr_t firstArgumentAt;
extern "C" void NoteStack(qor::Selector, qor::FilterRecord*, intptr_t*, qor::HostResult*);
uintptr_t firstArgumentAt = 0;
asm(".text\n"
    "_NoteStack:\n"
    "  leal 4(%esp), %eax\n"
    "  movl %eax, _firstArgumentAt\n"
    "  movl 16(%esp), %eax\n"
    "  movw $5, (%eax)\n"
    "  ret\n");

namespace qor {
namespace {

namespace fs = std::filesystem;

std::string ContentsOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator(file), {}};
}

TEST_CASE("the stand-in host calls a module with the stack aligned to 4 bytes only, as hosts do") {
  HostResult result = 0;
  testhost::CallEntryPoint(NoteStack, Selector::Finish, nullptr, nullptr, &result);
  CHECK(firstArgumentAt % 16 == 12);
  CHECK(result == 5);
}

TEST_CASE("a file is replaced whole or not at all, and its neighbours never") {
  const fs::path folder = fs::temp_directory_path() / "qor-replace";
  fs::remove_all(folder);
  fs::create_directory(folder);
  const std::string path = (folder / "settings.qor").string();
  std::ofstream(path + "~0") << "someone else's";

  REQUIRE(ReplaceFileContents(path, "a long first version"));
  REQUIRE(ReplaceFileContents(path, "second\n"));
  HANDLE inUse = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  CHECK_FALSE(ReplaceFileContents(path, "third"));
  CloseHandle(inUse);

  CHECK(ContentsOf(path) == "second\n");
  CHECK(ContentsOf(path + "~0") == "someone else's");
  CHECK(fs::remove_all(folder) == 3);
}

}  // namespace
}  // namespace qor
