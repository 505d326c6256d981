/*
 * Checks the tints that the Fadeband and Twintone filters lay over an image as a ramp from a near
 * to a far colour. Flat images with fixed expectations pin the two ends, the middle and the rows
 * where the ramp's position changes. PlainTint works out one channel of one pixel straight from
 * the parameters, and CheckPixelFormula holds the filters against it for ordinary and extreme
 * settings.
 */
#include <cmath>

#include "tests/support/pixel_formula.h"

namespace qor {
namespace {

// Red of Fadeband32h, traced through PlainTint: the near component 244 weighs 3 * 244 - 256 = 476,
// and at opacity 30 that adds (476 - 128) * 30 / 120 = 87.
TEST_CASE("Each member's tint at the near end, the middle and the far end of its ramp") {
  const struct {
    std::string_view name;
    Rgb nearEnd, middle, farEnd;
  } members[] = {
      {"Fadeband0h", -43, -22, -1},
      {"Fadeband32h", {87, 15, -66}, {43, 7, -33}, {0, 0, -1}},
      {"Fadeband33h", {-33, -51, -72}, {-17, -26, -36}, -1},
      {"Fadeband38h", {95, 43, -45}, {47, 21, -23}, {0, 0, -1}},
      {"Fadeband51h", {68, 48, -70}, {33, 23, -35}, {0, 0, -1}},
      {"Fadeband94h", {-66, -47, -81}, {-33, -24, -40}, -1},
      {"Fadeband201h", {-85, -36, -9}, {-43, -18, -5}, -1},
      {"Fadeband213h", {-68, -52, -33}, {-34, -26, -17}, -1},
      {"Fadeband220h", {-96, -71, -21}, {-48, -36, -11}, -1},
      {"Fadeband335h", {30, -96, -85}, {15, -48, -43}, {0, -1, -1}},
      {"Fadeband354h", {-51, -73, -70}, {-26, -37, -35}, -1},
      {"FadebandUserDefined", {24, 54, -43}, {12, 27, -21}, 0},
      {"TwintoneFilterBrown", {66, 48, 36}, {26, 6, -6}, {-13, -34, -49}},
      {"TwintoneFilterGreenBrown", {-96, -36, -32}, {-39, -16, -21}, {17, 4, -10}},
      {"TwintoneFilterVioletPink", {-49, -74, -36}, {0, -29, -16}, {48, 14, 2}},
      {"TwintoneFilterMoss", {-74, -33, -24}, {-37, -5, -21}, {-1, 22, -17}},
      {"TwintoneFilterUserDefined", {84, 31, -69}, {7, 5, -26}, {-69, -21, 16}},
  };
  for (const auto& member : members) {
    INFO(member.name);
    const Image out = Filtered(member.name, FlatImage(3, 300, 128));
    CHECK(PixelOf(out, 1, 0) - 128 == member.nearEnd);
    CHECK(PixelOf(out, 1, 150) - 128 == member.middle);
    CHECK(PixelOf(out, 1, 299) - 128 == member.farEnd);
  }
}

// Along the axis the position rises by one every five or six rows, but the band of the middle is twice as wide. At
// full opacity the positions 0, 128 and 255 each tint as no other position does.
TEST_CASE("Where the positions change on a large selection") {
  // The span 5000 / 3 = 1666 gives a length of 257, so one position takes 257 * 20 / 999, about
  // 5.1 rows. The divisions truncate toward zero, so up to 5 rows on both sides of row 1000 stay
  // at 128.
  const Image out = Filtered("Fadeband32h", FlatImage(3000, 2000, 100), {15, 50, 100});
  // Reports the first and last matching row and does not tell whether the rows between them match
  // too.
  const auto rowsLike = [&](int32_t row) {
    std::vector<int32_t> rows;
    for (int32_t y = 0; y < out.height; ++y) {
      if (PixelOf(out, 1500, y) == PixelOf(out, 1500, row)) rows.push_back(y);
    }
    return std::to_string(rows.front()) + " to " + std::to_string(rows.back());
  };
  CHECK(rowsLike(0) == "0 to 341");
  CHECK(rowsLike(1000) == "995 to 1005");
  CHECK(rowsLike(1999) == "1654 to 1999");
}

TEST_CASE("At full opacity the near end can drive a channel to either end") {
  const struct {
    std::string_view name;
    Values values;
    Rgb in, out;
  } cases[] = {
      {"Fadeband220h", {15, 50, 100}, {255, 240, 100}, {0, 3, 30}},  // Loses 320, 237 and 70.
      {"Fadeband32h", {15, 50, 100}, 0, {255, 52, 0}},               // Red gains 290.
      {"TwintoneFilterBrown", {15, 50, 100}, 128, {255, 255, 250}},
      {"FadebandUserDefined", {15, 50, 100, 180, 0, 255, 128}, {255, 0, 77}, {0, 255, 77}},  // -320, +317 and 0.
  };
  for (const auto& c : cases) {
    INFO(c.name);
    CHECK(PixelOf(Filtered(c.name, FlatImage(3, 300, c.in), c.values), 1, 0) == c.out);
  }
}

int64_t PlainTint(const Sample& s, int64_t nearComponent, int64_t farComponent) {
  // The two factors make 1 / 54, so a direction of 180 gives 3.33 - 1.77 = 1.563, almost a quarter
  // turn: sine 999 and cosine 7 in thousandths, a ramp that runs down the rows.
  const double angle = s.parameters[3] * 0.2777777777777778 * 0.06666666666666667 - 1.77;
  const int64_t along = (s.at.y - (s.area.top + s.area.bottom) / 2) * static_cast<int64_t>(std::sin(angle) * 1000.0) +
                        (s.at.x - (s.area.left + s.area.right) / 2) * static_cast<int64_t>(std::cos(angle) * 1000.0);
  const int64_t span = (s.area.Height() + s.area.Width()) / 3;
  // The 8 keeps the length above zero when the parameter is 0. The length must not be 0 here, as
  // the position is divided by it.
  const int64_t length = span * s.parameters[0] / 100 + 8;
  // A shift parameter of 50 leaves position 128 at the centre of the area.
  const int64_t position = Clamp(along / length / 20 + span * (s.parameters[1] - 50) / 100 + 128);
  // A component of 128 weighs 3 * 128 - 256 = 128, which is no tint. At position 255 the near
  // colour still counts for 1 / 256.
  const int64_t weight = ((3 * farComponent - 256) * position + (3 * nearComponent - 256) * (256 - position)) / 256;
  return s.value + (weight - 128) * s.parameters[2] / 120;
}

TEST_CASE("The ramp follows its formula") {
  const auto twintone = [](const Sample& s) {
    return PlainTint(s, s.parameters[4 + s.channel], s.parameters[7 + s.channel]);
  };
  CheckPixelFormula("TwintoneFilterUserDefined", twintone,
                    {
                        {26, 50, 100, 0, 0, 255, 90, 255, 0, 140},
                        {0, 81, 47, 360, 240, 170, 36, 35, 100, 150},
                        {60, 130, -9, -500, 2000, -900, 128, -1500, 700, 300},
                        {-40, 10, 70, 125, 0, 255, 90, 255, 0, 140},  // A negative length turns the ramp around.
                    });

  const auto fadeband = [](const Sample& s) { return PlainTint(s, s.parameters[4 + s.channel], 128); };
  CheckPixelFormula("FadebandUserDefined", fadeband,
                    {
                        {17, 33, 100, 270, 0, 255, 90},
                        {INT32_MAX, 50, INT32_MIN, INT32_MIN, 0, 255, 128},
                    });

  // With 127 at the far end the weight is 125, not 128, so a trace of tint remains there.
  const auto orange = [](const Sample& s) { return PlainTint(s, std::array{244, 149, 40}[s.channel], 127); };
  CheckPixelFormula("Fadeband32h", orange, {{15, 50, 30, 180}, {9, INT32_MIN, 100, 90}});
}

// The span is (297 + 3) / 3 = 100, and 100 * -8 / 100 + 8 = 0. PlainTint would divide by zero, so
// the two sides of the centre row 148 are checked directly.
TEST_CASE("A ramp of no length is a hard edge") {
  const Image out = Filtered("Fadeband0h", FlatImage(3, 297, 128), {-8});
  CHECK(PixelOf(out, 1, 145) == Rgb(128 - 43));
  CHECK(PixelOf(out, 1, 151) == Rgb(128 - 1));
}

}  // namespace
}  // namespace qor
