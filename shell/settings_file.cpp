/*
 * Saves a filter's parameters to disk and loads them back through one fixed record, whose bytes in
 * memory are the file's contents. Both directions cut the record off after the parameters that the
 * module saves. Reading checks the title and the length before it sets any parameter.
 */
#include "shell/settings_file.h"

#include <algorithm>
#include <bit>
#include <cstdio>

namespace qor {
namespace {

static_assert(std::endian::native == std::endian::little);

struct Record {
  char tag[3] = {'q', 'o', 'r'};
  char title[80] = {};
  char spare = 0;
  int32_t values[10] = {};
};
// 3 + 80 + 1 bytes make 84, a multiple of four, so the compiler adds no padding and the struct can
// be written as it stands.
static_assert(offsetof(Record, values) == 84);

// With four saved parameters this is 84 + 16 = 100 bytes. `savedParameters` must not exceed the
// ten that `values` holds.
size_t RecordSize(const Module& module) { return offsetof(Record, values) + module.savedParameters * sizeof(int32_t); }

}  // namespace

bool SettingsFile::Write() const {
  Record record;
  module_.settingsTitle.copy(record.title, sizeof record.title);
  for (size_t i = 0; i < module_.savedParameters; ++i) record.values[i] = block_.params.Get(i);

  return ReplaceFileContents(path_, {reinterpret_cast<const char*>(&record), RecordSize(module_)}) ||
         Fail("The file could not be saved!");
}

bool SettingsFile::Read() const {
  std::FILE* file = std::fopen(path_.c_str(), "rb");
  if (!file) return Fail("The file could not be opened!");
  Record record;
  const size_t size = std::fread(&record, 1, sizeof record, file);
  std::fclose(file);

  // Another filter's file may well be shorter than ours, and its title says more than its length.
  const std::string title(record.title, std::ranges::find(record.title, '\0'));
  // From 83 bytes on, the title has been read completely and can be compared.
  if (size >= offsetof(Record, spare) && title != module_.settingsTitle) {
    return Fail("This file was created by the\n " + title + " filter!");
  }
  if (size < RecordSize(module_)) return Fail("The file is too short to hold this filter's settings!");

  for (size_t i = 0; i < module_.savedParameters; ++i) block_.params.Set(i, record.values[i]);
  return true;
}

bool SettingsFile::Fail(const std::string& reason) const {
  ShowMessage(owner_, reason, "Error");
  return false;
}

}  // namespace qor
