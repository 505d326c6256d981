/*
 * Saves and loads settings files in a temporary folder and compares the bytes, the parameters and
 * the messages. The Settings fixture holds the folder, the path and a parameter block, and its
 * File ties them to the linked PurePunch module, so Read and Write act on that block. FileOf
 * spells out the layout that a file should have.
 */
#include "shell/settings_file.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/headless/messages.h"
#include "tests/support/modules.h"

namespace qor {
namespace {

using namespace std::string_literals;
using Messages = std::vector<headless::Message>;

std::string FileOf(const std::string& title, const std::string& values) {
  // Zeros pad the title to 81 bytes, so the values start at byte 84. A title longer than 81 would
  // make the unsigned count wrap round.
  return "qor" + title + std::string(81 - title.size(), '\0') + values;
}

struct Settings {
  Settings() {
    // mkdtemp replaces the X's in the string itself, so the path can only be built afterwards.
    REQUIRE(mkdtemp(folder.data()));
    path = folder + "/settings.qor";
    block.params.Assign(std::array<int32_t, 2>{0x04030201, -2});
  }
  ~Settings() { std::filesystem::remove_all(folder); }

  SettingsFile File() { return {path, FindModule("PurePunch"), block, nullptr}; }
  Values Parameters() const { return {block.params.Get(0), block.params.Get(1)}; }
  void Put(const std::string& contents) const { std::ofstream(path) << contents; }
  std::string Contents() const {
    std::ifstream file(path);
    return {std::istreambuf_iterator(file), {}};
  }

  std::string folder = std::filesystem::temp_directory_path() / "qor-XXXXXX";
  std::string path;
  ParameterBlock block{};
};

TEST_CASE_FIXTURE(Settings, "a saved file is the tag, the title and the values") {
  Put(std::string(500, 'x'));
  CHECK(File().Write());
  CHECK(Contents() == FileOf("Pure Punch", "\1\2\3\4\xFE\xFF\xFF\xFF"));
}

TEST_CASE_FIXTURE(Settings, "loading ignores the tag and what follows the record") {
  // The s suffix keeps the zero bytes, at the first of which a plain literal would end.
  Put(FileOf("Pure Punch", "\7\0\0\0\0\0\0\x80 and more"s).replace(0, 3, "abc"));
  CHECK(File().Read());
  CHECK(Parameters() == Values{7, INT32_MIN});
  CHECK(headless::TakeMessages().empty());
}

TEST_CASE_FIXTURE(Settings, "a file that cannot be used says why and changes nothing") {
  const std::string tooShort = "The file is too short to hold this filter's settings!";
  const std::string longTitle(80, 'T');
  // The missing file has to come first, before a Put creates it. Four bytes of values under
  // another title draw the message about the title, so the title is checked before the values'
  // length.
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {std::nullopt, "The file could not be opened!"},
      {"", tooShort},
      {"qorPure", tooShort},
      {FileOf("Pure Punch", "1234567"), tooShort},
      {FileOf("Dream Soften", "1234"), "This file was created by the\n Dream Soften filter!"},
      {FileOf("pure punch", "12345678"), "This file was created by the\n pure punch filter!"},
      {"qor" + longTitle + "X12345678", "This file was created by the\n " + longTitle + " filter!"},
  };
  for (const auto& [contents, message] : cases) {
    if (contents) Put(*contents);
    CHECK_FALSE(File().Read());
    CHECK(headless::TakeMessages() == Messages{{message, "Error"}});
    CHECK(Parameters() == Values{0x04030201, -2});
  }
}

TEST_CASE_FIXTURE(Settings, "a save that fails halfway leaves the old file and no other") {
  Put("old");
  rlimit unlimited{};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  // Fifty bytes are fewer than the 92 of the record, so the write breaks off. The hard limit stays
  // as it was, or an ordinary process could not raise the soft one again.
  const rlimit nearlyFull{50, unlimited.rlim_max};
  // By default this signal ends the process; once ignored, it leaves the write to fail with an
  // error.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  const bool saved = File().Write();
  setrlimit(RLIMIT_FSIZE, &unlimited);

  CHECK_FALSE(saved);
  CHECK(headless::TakeMessages() == Messages{{"The file could not be saved!", "Error"}});
  CHECK(Contents() == "old");
  CHECK(std::ranges::distance(std::filesystem::directory_iterator(folder)) == 1);
}

}  // namespace
}  // namespace qor
