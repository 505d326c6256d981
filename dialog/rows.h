// All that a filter says about its dialog: its parameter rows.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "shell/records.h"

namespace qor {

class Slider;

// Runs after a row has taken a new `value`, with the sliders that the row is linked to.
using LinkCallback = void (*)(int32_t value, std::span<Slider* const> links, const PluginGlobals& globals);

// A slider with a number field. It runs from 0 to `count`; below a count of 50 it stops one short of it.
struct SliderRow {
  int32_t y;
  std::string_view label;
  int32_t count;
  int32_t step = 1;    // The slider moves in these steps, and the field shows how many.
  int32_t offset = 0;  // Added to the value for the field.
  int32_t scale = 1;   // With 10 or 100, the field takes its number for tenths or hundredths.
  bool ticks = false;
  std::string_view suffix;
  int32_t* value;
  std::vector<const int32_t*> links;  // Other sliders, each named by its parameter.
  LinkCallback onChange = nullptr;
};

// A slider over a few named positions, counted from 0.
struct NamedSliderRow {
  int32_t y;
  std::string_view label;
  std::span<const std::string_view> names;
  int32_t* value;
};

// Which of a module's two sets of item pictures a popup shows.
enum class PopupPictures { First, Second };

// A choice among pictures, counted from 1.
struct PopupRow {
  int32_t y;
  std::string_view label;
  int32_t count;
  PopupPictures pictures = PopupPictures::First;
  int32_t* value;
  std::vector<const int32_t*> links;
  LinkCallback onChange = nullptr;
};

// A colour, chosen with the host's picker.
struct SwatchRow {
  int32_t y;
  std::string_view label;
  int32_t* red;
  int32_t* green;
  int32_t* blue;
};

using Row = std::variant<SliderRow, NamedSliderRow, PopupRow, SwatchRow>;

// Lays out the common frame around these rows. The keyboard focus visits them in the order given.
void BuildDialog(PluginGlobals& globals, ParameterBlock& block, const std::vector<Row>& rows);

}  // namespace qor
