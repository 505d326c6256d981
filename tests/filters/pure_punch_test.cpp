/*
 * Checks Pure Punch on single flat colours, with fixed results for ordinary and extreme settings.
 */
#include "tests/support/worked_colors.h"

namespace qor {
namespace {

TEST_CASE("Pure Punch") {
  // With the second parameter at 0 the channels keep their distances and move together by 28, from
  // their mean of 100 to 128.
  CheckWorkedColors("PurePunch", {
                                     {{}, {200, 100, 0}, {200, 100, 0}},
                                     {{100, 0}, {200, 100, 0}, {228, 128, 28}},
                                     {{0, 100}, {200, 100, 50}, {100, 0, 0}},
                                     {{200, 100}, {200, 100, 50}, {255, 200, 150}},
                                     {{100, 50}, 127, 128},  // -50 / 100 truncates to 0.
                                     {{100, 200}, 200, 255},
                                     {{100, 200}, 60, 0},
                                     {{100, INT32_MIN}, 126, 255},
                                 });
}

}  // namespace
}  // namespace qor
