// What the user can choose, and what each choice does to the sharpening.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

namespace qor {

// The positions of a named slider. The softer one of them makes the print, the larger its factor on the radius.
class Scale {
 public:
  constexpr Scale(std::initializer_list<std::pair<std::string_view, double>> positions) {
    for (const auto& [name, factor] : positions) {
      names_[count_] = name;
      factors_[count_++] = factor;
    }
  }

  std::span<const std::string_view> Names() const { return {names_.data(), count_}; }

  // A position that only a script can reach is neutral.
  double Factor(int32_t position) const {
    return position >= 0 && std::cmp_less(position, count_) ? factors_[position] : 1.0;
  }

 private:
  static constexpr size_t kMostPositions = 10;

  std::array<std::string_view, kMostPositions> names_{};
  std::array<double, kMostPositions> factors_{};
  size_t count_ = 0;
};

inline constexpr Scale kImageSources{
    {"APS-Film", 1.28},
    {"Kleinbild", 1.12},
    {"Mittelformat", 1.05},
    {"Großformat", 0.98},
    {"Digitalkamera (low-end)", 1.4},
    {"Digitalkamera (mid-range)", 1.15},
    {"Digitalkamera (high-end)", 1.05},
    {"Scan (low-end)", 1.42},
    {"Scan (mid-range)", 1.15},
    {"Scan (high-end)", 0.95},
};

constexpr Scale Qualities(double bad, double belowAverage, double aboveAverage, double good) {
  return {
      {"schlecht", bad}, {"unter Durchschnitt", belowAverage}, {"normal", 1.0}, {"über Durchschnitt", aboveAverage},
      {"gut", good},
  };
}

inline constexpr Scale kImageQualities = Qualities(1.37, 1.2, 0.92, 0.84);

inline constexpr Scale kColorLaserResolutions{
    {"200 dpi", 1.6}, {"300 dpi", 1.3},  {"400 dpi", 0.95},  {"500 dpi", 0.88},
    {"600 dpi", 0.8}, {"800 dpi", 0.73}, {"1000 dpi", 0.68}, {"1200 dpi", 0.65},
};

inline constexpr Scale kInkjetResolutions{
    {"300x300 dpi", 3.6}, {"360x360 dpi", 2.9},  {"720x360 dpi", 2.2},   {"600x600 dpi", 1.6},
    {"720x720 dpi", 1.4}, {"1440x720 dpi", 1.1}, {"1200x1200 dpi", 0.9}, {"1440x1440 dpi", 0.7},
};

struct Device {
  const Scale* resolutions;  // Null for a press, which has a screen ruling instead.
  int32_t defaultPrinter;
  Scale printQualities;
};

inline constexpr Device kOffset{nullptr, 60, Qualities(1.3, 1.15, 0.9, 0.8)};
inline constexpr Device kColorLaser{&kColorLaserResolutions, 2, kOffset.printQualities};
inline constexpr Device kInkjet{&kInkjetResolutions, 4, Qualities(1.6, 1.3, 0.8, 0.65)};

struct ViewingDistance {
  double factor;  // How much coarser than in a book the print may be.
  int32_t largestPrintMm;
};

inline constexpr ViewingDistance kBook{1, 400};

constexpr ViewingDistance ViewingDistanceOf(int32_t choice) {
  switch (choice) {
    case 2:  // A small box.
      return {1.3, 400};
    case 3:  // A large box.
      return {2, 800};
    case 4:  // A poster indoors.
      return {1.8, 1000};
    case 5:  // A poster outdoors.
      return {6, 4000};
    default:
      return kBook;
  }
}

struct Profile {
  double radiusFactor;
  double amountFactor;    // On an amount that Inputsense has found.
  int32_t deviceAmount;   // The amount without Inputsense, in percent.
  int32_t shadowEighths;  // How much more the dark side of an edge is sharpened than the light one.
};

constexpr Profile ProfileOf(int32_t choice) {
  switch (choice) {
    case 1:  // Gentler.
      return {0.8, 0.7, 122, 2};
    case 3:  // Stronger.
      return {1.15, 1.65, 288, 0};
    default:
      return {1, 1, 175, 1};
  }
}

}  // namespace qor
