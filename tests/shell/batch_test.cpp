#include "shell/image/batch.h"

#include <doctest/doctest.h>

namespace qor {
namespace {

int32_t First(const Batch& batch) { return _mm_cvtsi128_si32(batch.Integers(0)); }

// A quotient in floating point can only go wrong on a multiple of the divisor or just short of one.
TEST_CASE("A batch divides as integers do, up to the limit of its exact range") {
  constexpr int32_t kLimit = (1 << 22) - 1;
  for (int32_t divisor = 1; divisor <= 257; ++divisor) {
    int wrong = 0;
    for (int32_t quotient = kLimit / divisor; quotient > 0; quotient = quotient * 15 / 16) {
      const int32_t multiple = quotient * divisor;
      for (const int32_t dividend : {multiple, multiple - 1, -multiple, 1 - multiple}) {
        wrong += First(Batch(dividend) / divisor) != dividend / divisor;
        wrong += First(Batch(dividend) / Batch(divisor)) != dividend / divisor;
      }
    }
    CHECK_MESSAGE(wrong == 0, "divisor ", divisor);
  }
}

}  // namespace
}  // namespace qor
