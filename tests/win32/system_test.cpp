#include "platform/system.h"

#include <doctest/doctest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>

namespace qor {
namespace {

namespace fs = std::filesystem;

std::string ContentsOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator(file), {}};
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
