/*
 * Gives the modules extreme, ordinary and random scripting values, and settings files that are
 * whole, cut short or filled with noise. For the values, CheckSurvives asks that the run succeeds,
 * records them unchanged and leaves the host tidy; the picture is not judged. Files are read into
 * a zeroed block, so that anything taken from a refused file shows.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/headless/messages.h"
#include "shell/settings_file.h"
#include "tests/sweeps/sweep.h"

namespace qor {
namespace {

using testhost::NumberedParameters;

// INT32_MIN can be neither negated nor divided by -1 without overflow, and the neighbours of the
// ends overflow one step later.
constexpr int32_t kExtremes[] = {INT32_MIN, INT32_MIN + 1, -65536, -1, 0, 32768, 1 << 24, INT32_MAX - 1, INT32_MAX};

// Noise with the corners of the colour cube side by side, which reach the ends of every table.
Image HarshImage() {
  Image image = NoiseImage(16, 12);
  // Of the 576 bytes the first 384 go to 0 or 255; the rest stay noise, so middle values occur
  // too.
  for (size_t i = 0; i < image.bytes.size() * 2 / 3; ++i) image.bytes[i] = image.bytes[i] < 128 ? 0 : 255;
  return image;
}

void CheckSurvives(Host& host, const Values& values) {
  static const Image harsh = HarshImage();
  Document document{harsh};
  REQUIRE(host.Run(document, NumberedParameters(values)) == kSuccess);
  REQUIRE(host.recorded == NumberedParameters(values));
  REQUIRE(IsTidy(host));
}

TEST_CASE("any one parameter may be extreme, or make a divisor zero") {
  ForEachModule([](const Module& module) {
    Host host(LoadModule(module.name));
    const Values defaults = DefaultsOf(host);
    REQUIRE(defaults.size() == module.scriptedParameters);

    Values tried(std::begin(kExtremes), std::end(kExtremes));
    // The multiples of 5 in this range include 0, 100, -100 and 255.
    for (int32_t value = -130; value <= 260; value += 5) tried.push_back(value);
    for (size_t index = 0; index < defaults.size(); ++index) {
      for (const int32_t value : tried) {
        INFO("parameter ", index + 1, " = ", value);
        Values values = defaults;
        values[index] = value;
        CheckSurvives(host, values);
      }
    }
  });
}

TEST_CASE("all parameters may be anything at once") {
  ForEachModule([](const Module& module) {
    Host host(LoadModule(module.name));
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
      CAPTURE(round);
      Values values(module.scriptedParameters);
      for (int32_t& value : values) {
        const auto bits = static_cast<int32_t>(random());
        // One of three kinds, equally likely: a listed extreme, random bits shifted right by 0 to
        // 31, which varies the magnitude but keeps the sign, or a number from 0 to 7.
        const int32_t kinds[] = {kExtremes[random() % std::size(kExtremes)], bits >> random() % 32, bits & 7};
        value = kinds[random() % std::size(kinds)];
      }
      CheckSurvives(host, values);
    }
  });
}

TEST_CASE("a settings file is taken whole or not at all") {
  const std::string path = std::filesystem::temp_directory_path() / ("qor-sweep-" + std::to_string(getpid()));
  std::mt19937 random(5);
  ForEachModule([&](const Module& module) {
    ParameterBlock saved{};
    // Odd, hence not 0, so a loaded value cannot be mistaken for one left untouched.
    for (size_t i = 0; i < module.scriptedParameters; ++i) saved.params.Set(i, static_cast<int32_t>(random() | 1));
    const auto loads = [&] {
      ParameterBlock loaded{};
      const bool taken = SettingsFile(path, module, loaded, nullptr).Read();
      CHECK(headless::TakeMessages().size() == (taken ? 0 : 1));
      for (size_t i = 0; i < module.scriptedParameters; ++i) {
        // Parameters beyond savedParameters are not in the file and stay 0 even when it is taken.
        CHECK(loaded.params.Get(i) == (taken && i < module.savedParameters ? saved.params.Get(i) : 0));
      }
      return taken;
    };

    REQUIRE(SettingsFile(path, module, saved, nullptr).Write());
    CHECK(std::filesystem::file_size(path) == 84 + 4 * module.savedParameters);
    CHECK(loads());
    // The test comes before the decrement, so the lengths run from one byte short down to 0.
    for (size_t size = std::filesystem::file_size(path); size-- > 0;) {
      std::filesystem::resize_file(path, size);
      CHECK_FALSE(loads());
    }

    std::string noise(random() % 300, '\0');
    std::ranges::generate(noise, std::ref(random));
    std::ofstream(path) << noise;
    CHECK_FALSE(loads());
  });
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace qor
