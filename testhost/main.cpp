// The stand-in host's command line: filters one image file with one module.

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "testhost/host.h"

namespace testhost {
namespace {

namespace fs = std::filesystem;

constexpr char kUsage[] = R"(Usage: testhost [OPTION]... FILTER INPUT OUTPUT
Filters a PNG or JPEG image with one plug-in module, as an editor would.

  --set N=VALUE       give scripting parameter N (counted from 1) a value; may be repeated
  --mode MODE         filter in rgb, gray, cmyk or lab (default: as the file is)
  --select X,Y,W,H    filter only this rectangle
  --dpi N             the image's resolution (default: 72)
  --dialog            show the filter's dialog (in the Windows build)
  --plugins FOLDER    where the modules are (default: beside this program's folder)
  --list              list the filters
  --help              show this text
)";

// Filled by ParseOptions and constant afterwards. Mode and selection stay empty when not given,
// which leaves the file's own mode and sets no rectangle.
struct Options {
  std::vector<std::string> operands;
  Descriptor parameters;
  std::optional<ImageMode> mode;
  std::optional<Rect> selection;
  int dpi = 72;
  fs::path plugins;
  bool dialog = false;
  bool list = false;
  bool help = false;
};

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

// Exactly `count` whole numbers with `separator` between them, or none.
std::vector<int32_t> ParseNumbers(const std::string& text, char separator, size_t count) {
  std::vector<int32_t> numbers(count);
  const char* next = text.c_str();
  for (size_t i = 0; i < count; ++i) {
    const auto [end, error] = std::from_chars(next, text.c_str() + text.size(), numbers[i]);
    // from_chars takes no leading blank or plus sign and reports numbers beyond 32 bits as errors.
    // The last number must end at the terminator, so 3=7 gives {3, 7} while 3=7x gives nothing.
    if (error != std::errc{} || *end != (i + 1 < count ? separator : '\0')) return {};
    next = end + 1;
  }
  return numbers;
}

void ParseValue(Options& options, const std::string& option, const std::string& value) {
  static const std::map<std::string, ImageMode> kModes{
      {"rgb", ImageMode::Rgb}, {"gray", ImageMode::Grayscale}, {"cmyk", ImageMode::Cmyk}, {"lab", ImageMode::Lab}};
  // Throws when the form is wrong, so the lines after a call may index the numbers. Each condition
  // has to test for an empty list before it reads n[0].
  const auto require = [&](bool valid, const std::string& form) {
    if (!valid) Fail(option + " takes " + form + ", not '" + value + "'");
  };
  const auto isSize = [](int32_t n) { return 0 <= n && n <= INT16_MAX; };
  const auto isResolution = [](int32_t n) { return 1 <= n && n <= INT16_MAX; };

  if (option == "--set") {
    const auto n = ParseNumbers(value, '=', 2);
    require(!n.empty() && 1 <= n[0] && n[0] <= 10, "N=VALUE with N from 1 to 10 and a whole number");
    // A repeated N adds a second entry; the earlier one stays in the list.
    options.parameters.emplace_back(ParameterKey(n[0]), n[1]);
  } else if (option == "--mode") {
    require(kModes.contains(value), "rgb, gray, cmyk or lab");
    options.mode = kModes.at(value);
  } else if (option == "--select") {
    const auto n = ParseNumbers(value, ',', 4);
    require(!n.empty() && std::ranges::all_of(n, isSize), "X,Y,W,H in pixels");
    // The order is top, left, bottom, right: 10,20,30,40 becomes {20, 10, 60, 40}. Two numbers of
    // at most 32767 cannot overflow the sums. A width or height of 0 passes here and is left for
    // OpenDocument to refuse.
    options.selection = Rect{n[1], n[0], n[1] + n[3], n[0] + n[2]};
  } else if (option == "--dpi") {
    const auto n = ParseNumbers(value, '\0', 1);
    require(!n.empty() && isResolution(n[0]), "a whole number from 1 to 32767");
    options.dpi = n[0];
  } else if (option == "--plugins") {
    require(fs::is_directory(value), "a folder");
    options.plugins = value;
  } else {
    Fail("unknown option " + option + "; try --help");
  }
}

Options ParseOptions(const std::vector<std::string>& words) {
  // A program at /a/bin/testhost looks in /a/plugins unless --plugins names another folder.
  Options options{.plugins = ProgramFile().parent_path().parent_path() / "plugins"};
  const std::map<std::string, bool*> switches{
      {"--dialog", &options.dialog}, {"--list", &options.list}, {"--help", &options.help}};
  for (size_t i = 1; i < words.size(); ++i) {
    if (!words[i].starts_with("--")) {
      options.operands.push_back(words[i]);
    } else if (switches.contains(words[i])) {
      *switches.at(words[i]) = true;
    } else {
      // The next word is the value even when it starts with dashes, and the extra step keeps it
      // from being read as an operand.
      ParseValue(options, words[i], i + 1 < words.size() ? words[i + 1] : "");
      ++i;
    }
  }
  return options;
}

std::set<std::string> FilterNames(const fs::path& folder) {
  if (!fs::is_directory(folder)) Fail("there is no folder " + folder.string() + " of filters; name one with --plugins");
  std::set<std::string> names;
  for (const fs::path& path : fs::directory_iterator(folder)) {
    // The set sorts the names, so --list does not depend on the order in which the folder yields
    // them.
    if (path.extension() == kPluginExtension) names.insert(path.stem().string());
  }
  return names;
}

Document OpenDocument(const std::string& path, const Options& options) {
  Document document{.image = ReadImage(path), .selection = options.selection, .dpi = 1.0 * options.dpi};
  if (options.mode) document.image = ConvertImage(document.image, *options.mode);
  // Lying inside means that clipping to the image changes nothing: on an image 60 pixels wide,
  // X=50 with W=20 would be cut to a width of 10 and is refused.
  if (const auto& area = options.selection;
      area && (area->Empty() || Intersection(*area, document.image.Bounds()) != *area)) {
    Fail("the selection is empty or does not lie inside the image");
  }
  return document;
}

// Checks operands, filter name, input and selection before it loads the module. The output is
// written last, so a failed or cancelled filter leaves an earlier output file alone.
void FilterFile(const Options& options) {
  if (options.operands.size() != 3) Fail("expected FILTER INPUT OUTPUT; try --help");
  if (options.dialog && !kShowsDialogs) Fail("--dialog needs the Windows build; this one has no window system");
  const std::string& filter = options.operands[0];
  // The names found in the folder hold no path, so a filter given with one is refused here too.
  if (!FilterNames(options.plugins).contains(filter)) Fail("there is no filter " + filter + "; try --list");
  Document document = OpenDocument(options.operands[1], options);

  Host host(PluginFile(options.plugins / (filter + kPluginExtension)));
  // The carriage return lets each figure overwrite the one before, which works on a terminal but
  // would clutter a redirected log.
  if (isatty(STDERR_FILENO)) {
    host.onProgress = [](int32_t done, int32_t total) { std::fprintf(stderr, "%3.0f %%\r", 100.0 * done / total); };
  }
  const HostResult result = host.Run(document, options.parameters, options.dialog);
  // Five blanks cover the longest text, "100 %".
  if (host.onProgress) std::fputs("     \r", stderr);
  if (result == qor::kCancelled) Fail("cancelled");
  if (result != qor::kSuccess) Fail(filter + " failed with error " + std::to_string(result));

  const Descriptor& known = host.recorded.value();
  // Keys given with --set are compared with those that the run recorded: --set 7=1 for a filter
  // with five parameters ends here, before anything is written.
  for (const auto& given : options.parameters) {
    if (std::ranges::find(known, given.first, &Descriptor::value_type::first) != known.end()) continue;
    Fail(filter + " has only " + std::to_string(known.size()) + (known.size() == 1 ? " parameter" : " parameters"));
  }
  WriteImage(options.operands[2], document.image);
}

}  // namespace
}  // namespace testhost

int main(int argc, char** argv) {
  using namespace testhost;
  try {
    // The whole command line is parsed first, so a wrong option fails even beside --help, which in
    // turn wins over --list.
    const Options options = ParseOptions({argv, argv + argc});
    if (options.help) {
      std::fputs(kUsage, stdout);
    } else if (options.list) {
      for (const std::string& name : FilterNames(options.plugins)) std::puts(name.c_str());
    } else {
      FilterFile(options);
    }
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "testhost: %s\n", error.what());
    return 1;
  }
}
