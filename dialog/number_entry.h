#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace qor {

inline constexpr char16_t kBackspaceKey = 8;
inline constexpr char16_t kEnterKey = 13;
inline constexpr char16_t kEscapeKey = 31;

using ChangeCallback = std::function<void(int32_t value)>;

// A whole number as it is being typed. Every new value from 1 to the maximum is reported at once. A 0 is not: it is
// what the number is before its first digit.
class NumberEntry {
 public:
  NumberEntry(int32_t maximum, ChangeCallback onChange) : maximum_(maximum), onChange_(std::move(onChange)) {}

  int32_t Value() const { return value_; }
  void SetValue(int32_t value) { value_ = reportedValue_ = value; }
  void SetRange(int32_t maximum) { maximum_ = maximum; }

  void Restart() { value_ = 0; }
  void Key(char16_t character);

  // Ends the typing. A number that was never reported gives way to the last one that was.
  void Commit();

 private:
  int32_t Edited(char16_t character) const;

  int32_t value_ = 0;
  int32_t reportedValue_ = 0;
  int32_t maximum_;
  ChangeCallback onChange_;
};

}  // namespace qor
