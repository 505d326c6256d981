#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace qor {

inline constexpr char16_t kBackspaceKey = 8;
inline constexpr char16_t kEnterKey = 13;
inline constexpr char16_t kEscapeKey = 31;

using ChangeCallback = std::function<void(int32_t value)>;

// A number as it is being typed, counted in units of 1 / `scale`. Every new value within the range is reported at once,
// except 0: that is what the number is before its first digit.
class NumberEntry {
 public:
  NumberEntry(int32_t minimum, int32_t maximum, int32_t scale, ChangeCallback onChange)
      : minimum_(minimum), maximum_(maximum), scale_(scale), onChange_(std::move(onChange)) {}

  std::string Text() const;
  void SetValue(int32_t value);
  void SetRange(int32_t maximum) { maximum_ = maximum; }

  void Restart();
  void Key(char16_t character);

  // Ends the typing. A number that was never reported gives way to the last one that was.
  void Commit();

 private:
  bool InRange(int32_t value) const { return minimum_ <= value && value <= maximum_; }
  void AppendDigit(int32_t digit);
  void DropDigit();

  int32_t minimum_;
  int32_t maximum_;
  int32_t scale_;
  ChangeCallback onChange_;

  int32_t value_ = 0;
  int32_t reportedValue_ = 0;
  int32_t digitPlace_ = scale_;  // What the next digit is worth: `scale_` before the point, 0 when no decimal is left.
};

}  // namespace qor
